#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tools/devserver/DevServer.h"

namespace vn {

// The start-up answer of "init.php": every value is a JSON string, as the maker's server sends it.
struct InitAnswer {
    bool apply = false;  // ads suppressed
    bool attribution = true;
    bool jisha_webview = false;
    std::string pause_limit_secound = "30.0";
    std::string menu_limit_secound = "60.0";
    std::string menu_limit_count = "3";
    std::string ads_kidou = "2";

    std::string ToJson() const;
};

// The maker's API and content server on the devserver:
//   GET /app/<app>/init.php?installsend=..  the install ping, answered with InitAnswer (or a raw body)
//   GET /app/<app>/count.php?mode=..&key=..&count=N   the event counter; answers the new total
// Each can be made to fail with DevServer::SetFault on its path. Safe to configure while running.
class MakerApi {
  public:
    static constexpr const char* kAppName = "varnelo";

    explicit MakerApi(DevServer& server);

    static std::string InitPath() { return std::string("/app/") + kAppName + "/init.php"; }
    static std::string CounterPath() { return std::string("/app/") + kAppName + "/count.php"; }

    void SetInitAnswer(const InitAnswer& answer);
    // Answers this body verbatim instead (empty, malformed or oddly shaped answers); none goes back
    // to the structured answer.
    void SetInitBody(std::optional<std::string> body);

    // Totals by "mode/key", e.g. "goal/Goal3".
    std::map<std::string, int> Counts() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace vn
