/*
 * Combines the build settings with the system's routing state into one yes-or-no answer.
 */
#include "game/telemetry/NetworkReachability.h"

#include "game/app/BuildConfig.h"
#include "game/telemetry/MakerServer.h"
#include "platform/net/NetworkRoute.h"

namespace vn {

bool NetworkReachability::IsReachable() {
    const BuildConfig& config = BuildConfig::Current();
    // Tested before the loopback case, so "offline" wins even when the build points at a loopback
    // server.
    if (config.Has("NETWORK") && config.String("NETWORK") == "offline") return false;
    if (MakerServer::IsLoopback(MakerServer::Host())) return true;
    return NetworkRoute::Exists();
}

}  // namespace vn
