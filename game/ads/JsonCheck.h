#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"

namespace vn {

// The catalogue list: the names of the in-house ad catalogues the content server offers.
class JsonCheck {
  public:
    static inline std::vector<std::string> jsonreads;
    static inline bool IsError = false;

    static const std::vector<std::string>& Data() { return jsonreads; }
    static std::string ListUrl();

    // Fetches the list into jsonreads; any failure sets IsError and leaves jsonreads as it was.
    static Task IRequestWWW();

    // A name becomes a file name and part of an address, so only letters, digits, '_' and '-' pass.
    static bool IsCatalogueName(std::string_view name);
    // The names of a list text split on `separator`: empty items are dropped silently, names that
    // are not catalogue names with one log line each.
    static std::vector<std::string> AcceptedNames(std::string_view text, char separator);
};

}  // namespace vn
