/*
 * Builds script addresses from the configured domain and takes the bare host back out of them.
 */
#include "game/telemetry/MakerServer.h"

#include "game/app/MainController.h"

namespace vn {

std::string MakerServer::Origin() {
    std::string domain = MainController::DOMAIN();
    while (!domain.empty() && domain.back() == '/') domain.pop_back();
    if (domain.starts_with("http://") || domain.starts_with("https://")) return domain;
    return "https://" + domain;
}

std::string MakerServer::ScriptUrl(const std::string& script) {
    return Origin() + "/app/" + MainController::APPNAME + "/" + script;
}

std::string MakerServer::Host() {
    std::string rest = Origin();
    // Origin always supplies a scheme, so "://" is found.
    rest.erase(0, rest.find("://") + 3);
    rest = rest.substr(0, rest.find('/'));
    // Brackets come before the port cut because an IPv6 host has colons itself: "[::1]:8080" gives
    // "::1".
    if (rest.starts_with("[")) return rest.substr(1, rest.find(']') - 1);
    return rest.substr(0, rest.find(':'));
}

bool MakerServer::IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.starts_with("127.");
}

}  // namespace vn
