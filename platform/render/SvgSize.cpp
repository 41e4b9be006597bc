/*
 * Finds an SVG's size by scanning its text, without parsing the document. Both public functions
 * take the root tag's attribute text from RootTag and pick values out of it with Attribute; one
 * then accepts only whole pixel numbers, the other reads four floats. A step that finds nothing
 * usable gives nullopt, which passes straight through to the caller.
 */
#include "platform/render/SvgSize.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

namespace vn {

namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// The value of attribute `name` within one start tag, or nullopt when it is not there.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A match in the middle of a longer name is passed over, so "width" is not found in
        // "stroke-width".
        if (at == 0 || IsNameChar(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        // Without an equals sign this is not the whole name, as with "width" in "widths", so the
        // search goes on.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        // The value ends at the same kind of quote that opened it; the other kind may stand
        // inside.
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// Reads " 720px " as 720 and turns down "12.5", "50%", "-3" and "0".
std::optional<float> WholePixels(std::optional<std::string_view> value) {
    if (!value) return std::nullopt;
    std::string_view v = *value;
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.remove_prefix(1);
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.remove_suffix(1);
    // A bare "px" is left as it is and then fails the digit test.
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    // Six digits at most keep n within 999999, which cannot overflow and which a float holds
    // exactly.
    if (v.empty() || v.size() > 6) return std::nullopt;
    int n = 0;
    for (char c : v) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n <= 0) return std::nullopt;
    return float(n);
}

// The attributes of the root element: declarations, processing instructions and comments come before
// it. nullopt when the first element is not <svg>.
std::optional<std::string_view> RootTag(std::string_view svg) {
    for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        const std::string_view rest = svg.substr(at);
        // A comment is skipped to its end, since it may itself contain "<svg".
        if (rest.starts_with("<!--")) {
            at = svg.find("-->", at + 4);
            if (at == std::string_view::npos) return std::nullopt;
            continue;
        }
        if (rest.starts_with("<?") || rest.starts_with("<!")) continue;
        // The character after "<svg" must end the name, so "<svgfoo" is refused.
        if (!rest.starts_with("<svg") || rest.size() <= 4 || IsNameChar(rest[4])) return std::nullopt;
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos) return std::nullopt;
        return rest.substr(4, end - 4);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view svg) {
    const auto tag = RootTag(svg);
    if (!tag) return std::nullopt;
    const auto w = WholePixels(Attribute(*tag, "width"));
    const auto h = WholePixels(Attribute(*tag, "height"));
    if (!w || !h) return std::nullopt;
    return Vec2{*w, *h};
}

std::optional<Vec2> SvgViewBoxSize(std::string_view svg) {
    const auto tag = RootTag(svg);
    if (!tag) return std::nullopt;
    const auto box = Attribute(*tag, "viewBox");
    if (!box) return std::nullopt;
    // "min-x min-y width height", separated by spaces or commas.
    std::string numbers(*box);
    // Makes "0,0,24,24" and "0 0 24 24" read alike.
    for (char& c : numbers)
        if (c == ',') c = ' ';
    float values[4] = {};
    if (std::sscanf(numbers.c_str(), "%f %f %f %f", &values[0], &values[1], &values[2], &values[3]) != 4)
        return std::nullopt;
    // Written as a negated comparison so that NaN, which %f can read, is refused too.
    if (!(values[2] > 0) || !(values[3] > 0)) return std::nullopt;
    // A box of 99.2 by 50 gives 100 by 50.
    return Vec2{std::ceil(values[2]), std::ceil(values[3])};
}

}  // namespace vn
