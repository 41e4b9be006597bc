#pragma once
#include <string>
#include <string_view>

namespace vn {

// Key texts come with the line feeds and (ideographic) spaces of the keyboard's layout; the
// keyboards drop them from the end before using a key.
inline std::string TrimKeyText(std::string_view text) {
    static constexpr std::string_view kIdeographicSpace = "\u3000";
    for (;;) {
        if (text.ends_with('\n') || text.ends_with(' '))
            text.remove_suffix(1);
        else if (text.ends_with(kIdeographicSpace))
            text.remove_suffix(kIdeographicSpace.size());
        else
            break;
    }
    return std::string(text);
}

}  // namespace vn
