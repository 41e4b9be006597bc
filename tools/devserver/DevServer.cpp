/*
 * Registers the sheet export before the questionnaire, so the export wins if a path matches both;
 * Start() remains the caller's.
 */
#include "tools/devserver/DevServer.h"

#include "tools/devserver/SheetExport.h"

namespace vn {

DevServer::DevServer(DevServerOptions options)
    : LoopbackServer(LoopbackServerOptions{options.port, options.log_requests}) {
    AddSheetExport(*this, std::move(options.content_dir));
    questionnaire_ = std::make_unique<QuestionnaireApi>(*this);
}

}  // namespace vn
