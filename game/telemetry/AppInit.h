#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

struct InitData;

// The install ping: when created it asks the maker's API server for the start-up answer, applies
// it (ad suppression, attribution and in-house ad switches, pacing limits) and marks the install as
// counted. Any failure is retried every 10 s, without limit, in the background; nothing waits on it
// but the ad manager, which gives up after a few seconds.
class AppInit : public Component {
  public:
    static constexpr double kRetrySeconds = 10;
    static constexpr double kRequestTimeoutSeconds = 10;

    std::string url;
    bool isAttribution = false;
    bool is_jisha_webview = false;
    bool isComplete = false;

    void Awake() override;

  private:
    Task Request();
    // Applies the answer in order; false at the first value that does not parse.
    bool Apply(const InitData& data);
};

}  // namespace vn
