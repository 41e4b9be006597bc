#pragma once
#include <filesystem>
#include <memory>

#include "tools/devserver/LoopbackServer.h"
#include "tools/devserver/QuestionnaireApi.h"

namespace vn {

struct DevServerOptions {
    std::filesystem::path content_dir;  // the content/ folder; sheets come from bundles/myresources
    int port = 0;                       // 0 picks a free port
    bool log_requests = false;          // one log line per request (the executable turns it on)
};

// A loopback server standing in for the maker's servers and the published spreadsheet: the sheet
// export is its first route. Tests run it in-process; the `devserver` executable runs it for the
// play command.
class DevServer : public LoopbackServer {
  public:
    explicit DevServer(DevServerOptions options);

    QuestionnaireApi& Questionnaire() { return *questionnaire_; }

  private:
    std::unique_ptr<QuestionnaireApi> questionnaire_;
};

}  // namespace vn
