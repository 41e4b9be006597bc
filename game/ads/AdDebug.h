#pragma once
#include <string_view>

namespace vn {

// The ad layer's debug log: silent unless `isad` is on, and nothing turns it on in a shipped game.
// Each line is framed so the ad lines stand out in a busy log.
class AdDebug {
  public:
    static inline bool isad = false;

    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);
    static void LogException(std::string_view what);

  private:
    static void Framed(int level, std::string_view line);
};

}  // namespace vn
