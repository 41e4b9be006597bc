#pragma once
#include <string>

namespace vn {

// Addresses of the maker's API server scripts: "https://" + DOMAIN + "/app/" + APPNAME + "/" + script.
// A DOMAIN that carries its own scheme ("http://127.0.0.1:8080") is used as the origin as it stands,
// which is how a build is pointed at the loopback devserver.
class MakerServer {
  public:
    static std::string Origin();
    static std::string ScriptUrl(const std::string& script);
    // The host of Origin(), without port or brackets.
    static std::string Host();
    static bool IsLoopback(const std::string& host);
};

}  // namespace vn
