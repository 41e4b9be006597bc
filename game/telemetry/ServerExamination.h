#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

// Owns the content server's base URL, read by the settings document and the action log. An
// examination request that fails switches it, once and for good, to the fallback server.
// The build settings "baseurl" and "subbaseurl" give the two origins (scheme and trailing "/").
class ServerExamination : public Component {
  public:
    static constexpr const char* AppBundle = "varnelo";
    static constexpr const char* LoadXML_a_URL = "init_and.php";
    static constexpr const char* バージョン = "104";
    static constexpr double kTimeoutSeconds = 5;

    // How an examination ended: answered, failed (an error or no answer), or out of time.
    enum class Outcome { Done, Failed, TimedOut };

    static inline std::string BaseURL;

    // The one instance, on a persistent object "ServerExamination" made on first use; BaseURL is set
    // to the primary base URL then if it is still empty.
    static ServerExamination* Instance();

    static std::string baseurl();
    static std::string subbaseurl();
    static std::string PrimaryBaseURL() { return baseurl() + AppBundle + "/"; }
    static std::string FallbackBaseURL() { return subbaseurl() + AppBundle + "/"; }

    // Asks BaseURL for the settings document with a 5-second limit (real time); anything but Done
    // has switched BaseURL to the fallback.
    static TaskOf<Outcome> IRequestWWW();

  private:
    static void RequestWWWFaild();
    static inline Ref<ServerExamination> instance;
};

}  // namespace vn
