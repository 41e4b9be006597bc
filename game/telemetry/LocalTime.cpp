/*
 * Formats the current time in the device's time zone, using a local buffer.
 */
#include "game/telemetry/LocalTime.h"

#include <ctime>

#include "platform/core/Log.h"

namespace vn {

std::string LocalTime::Format(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64] = {};
    // strftime also returns 0 when the text and its terminator exceed the 64 bytes.
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local) ||
        std::strftime(text, sizeof text, format, &local) == 0) {
        Log::Warn(std::string("local time unavailable for \"") + format + "\"");
        return {};
    }
    return text;
}

}  // namespace vn
