#pragma once
#include <string>

namespace vn {

// The device's language as the platform names it in English, one word ("Japanese", "English"):
// from the locale of the environment (LC_ALL, LC_MESSAGES, LANG), "Unknown" when it names none.
class SystemLanguage {
  public:
    static std::string Name();
};

}  // namespace vn
