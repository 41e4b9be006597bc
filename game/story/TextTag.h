#pragma once
#include <string>

namespace vn {

// Decorates a word of a line, changes its typing speed, or carries the line's gimmick code.
struct TextTag {
    // A word, or a word + "/" + the passage it is decorated in.
    std::string target;
    // "[w0.2]" (seconds per character), another inline code with "[" ("[ff4040]"), or a plain gimmick
    // code for stage scripts ("get_passcase").
    std::string tag_code;
};

}  // namespace vn
