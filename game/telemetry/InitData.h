#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vn {

// The start-up answer of the install ping: a JSON object whose values are JSON strings. A key that
// is missing, or holds something other than a string, reads as "".
struct InitData {
    std::string apply;                // "1": ads suppressed
    std::string attribution;          // "1": start attribution
    std::string jisha_webview;        // "1": show the in-house ad at start-up
    std::string pause_limit_secound;  // decimal seconds
    std::string menu_limit_secound;   // decimal seconds
    std::string menu_limit_count;     // integer
    std::string ads_kidou;            // integer

    // None when the body is not a JSON object.
    static std::optional<InitData> FromJson(std::string_view body);
};

}  // namespace vn
