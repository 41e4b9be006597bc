#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace vn {

// One code point of a label's text after markup, with the colour the markup gave it.
struct MarkupGlyph {
    std::string utf8;
    Color color;              // white where no markup applies; the label's colour multiplies it
    bool line_break = false;  // "\n" or the two characters '\' 'n' as authored in sheets
};

// Reads inline colour markup: "[rrggbb]" and "[rrggbbaa]" push a colour, "[-]" pops back to the
// previous one (they nest). Anything else in brackets, and a "[" never closed, is kept as text.
std::vector<MarkupGlyph> ParseMarkup(std::string_view text);
// The text as it reads on screen: markup gone, line breaks as '\n'.
std::string StripMarkup(std::string_view text);

}  // namespace vn
