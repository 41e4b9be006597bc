#pragma once

namespace vn {

// Whether the system has a usable route to the internet, over IPv4 or IPv6: the desktop's answer to
// a phone's "is there a network" question. Sends nothing.
class NetworkRoute {
  public:
    static bool Exists();

  private:
    static bool ExistsFor(int family);
};

}  // namespace vn
