/*
 * Scans a string once from left to right and gives each code point the colour on top of a stack
 * that the tags push and pop. At each '[' ReadTag decides whether a complete tag stands there; if
 * not, the bracket goes on as ordinary text. Stripping reuses the same scan, so both agree on what
 * counts as markup.
 */
#include "platform/ui/LabelMarkup.h"

#include <cctype>
#include <optional>

#include "platform/ui/Utf8.h"

namespace vn {

namespace {

enum class TagKind { Push, Pop };
struct Tag {
    TagKind kind;
    Color color;
    std::size_t length;  // bytes, brackets included
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Expects two characters already checked as hex digits, since HexDigit's -1 would spoil the sum.
// "80" gives 128 / 255, about 0.5.
float HexByte(std::string_view two) {
    return (HexDigit(two[0]) * 16 + HexDigit(two[1])) / 255.f;
}

std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    const std::size_t close = text.find(']', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view body = text.substr(at + 1, close - at - 1);
    // Adds the two brackets, so "[ff0000]" has a body of 6 and a length of 8, which is how far the
    // scan moves on.
    const std::size_t length = body.size() + 2;
    if (body == "-") return Tag{TagKind::Pop, {}, length};
    if (body.size() != 6 && body.size() != 8) return std::nullopt;
    for (char c : body)
        if (HexDigit(c) < 0) return std::nullopt;
    Color color{HexByte(body.substr(0, 2)), HexByte(body.substr(2, 2)), HexByte(body.substr(4, 2)), 1};
    if (body.size() == 8) color.a = HexByte(body.substr(6, 2));
    return Tag{TagKind::Push, color, length};
}

}  // namespace

std::vector<MarkupGlyph> ParseMarkup(std::string_view text) {
    std::vector<MarkupGlyph> glyphs;
    // The bottom entry stays for the whole scan, because a pop needs more than one, so
    // colors.back() is valid at each glyph.
    std::vector<Color> colors{Color{}};
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '[') {
            if (auto tag = ReadTag(text, at)) {
                if (tag->kind == TagKind::Push)
                    colors.push_back(tag->color);
                else if (colors.size() > 1)
                    colors.pop_back();  // a stray "[-]" is dropped, not shown
                at += tag->length;
                continue;
            }
        }
        // The size check comes before the look at the next byte, so a lone backslash ending the
        // text is kept as a glyph.
        if (text[at] == '\n' || (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n')) {
            glyphs.push_back({"\n", colors.back(), true});
            at += text[at] == '\n' ? 1 : 2;
            continue;
        }
        const std::size_t n = Utf8SequenceLength(text, at);
        glyphs.push_back({std::string(text.substr(at, n)), colors.back(), false});
        at += n;
    }
    return glyphs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (const MarkupGlyph& g : ParseMarkup(text)) out += g.utf8;
    return out;
}

}  // namespace vn
