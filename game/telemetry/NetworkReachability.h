#pragma once

namespace vn {

// Whether the device has a network, as a phone's reachability check answers it. On a desktop that
// means the system has a usable route to the internet; a build pointed at a loopback server counts
// as reachable. The build setting "NETWORK" = "offline" plays a device without a network.
class NetworkReachability {
  public:
    static bool IsReachable();
};

}  // namespace vn
