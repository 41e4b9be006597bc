/*
 * Forwards text to the game log at the matching level while isenable is on, with exceptions logged
 * as errors, and otherwise drops it.
 */
#include "game/ads/XMLDebug.h"

#include "platform/core/Log.h"

namespace vn {

void XMLDebug::Log(std::string_view line) {
    if (isenable) vn::Log::Info(line);
}
void XMLDebug::LogWarning(std::string_view line) {
    if (isenable) vn::Log::Warn(line);
}
void XMLDebug::LogError(std::string_view line) {
    if (isenable) vn::Log::Error(line);
}
void XMLDebug::LogException(std::string_view what) {
    if (isenable) vn::Log::Error(what);
}

}  // namespace vn
