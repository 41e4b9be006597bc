#pragma once
#include <string_view>

namespace vn {

// The XML helpers' debug log: silent unless `isenable` is on, and nothing turns it on in a shipped
// game.
class XMLDebug {
  public:
    static inline bool isenable = false;

    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);
    static void LogException(std::string_view what);
};

}  // namespace vn
