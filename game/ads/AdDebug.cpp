/*
 * Sends ad log lines to the platform log at info, warning or error level, each between two banner
 * lines, and drops them while isad is off. Exceptions go out at error level.
 */
#include "game/ads/AdDebug.h"

#include "platform/core/Log.h"

namespace vn {

void AdDebug::Log(std::string_view line) {
    Framed(0, line);
}
void AdDebug::LogWarning(std::string_view line) {
    Framed(1, line);
}
void AdDebug::LogError(std::string_view line) {
    Framed(2, line);
}
void AdDebug::LogException(std::string_view what) {
    Framed(2, what);
}

void AdDebug::Framed(int level, std::string_view line) {
    if (!isad) return;
    // The level is an index into this table, so callers must pass 0 to 2.
    const Log::Level levels[] = {Log::Level::Info, Log::Level::Warn, Log::Level::Error};
    vn::Log::Write(levels[level], "***********************Ad***********************");
    vn::Log::Write(levels[level], line);
    vn::Log::Write(levels[level], "************************************************");
}

}  // namespace vn
