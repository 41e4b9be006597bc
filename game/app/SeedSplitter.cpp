/*
 * Cuts sheet text into lines and then into comma-separated fields with the quotes around them
 * removed. Lines returns views into the caller's text, which must outlive them, while Fields
 * returns strings of its own.
 */
#include "game/app/SeedSplitter.h"

namespace vn {

std::vector<std::string_view> SeedSplitter::Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the second half of "\r\n" so it does not count as an empty line; "a\n\nb"
        // still gives three lines.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> SeedSplitter::Fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // "a,,b" gives three fields, the middle one empty, and an empty line gives one empty
        // field.
        fields.push_back(
            StripQuotes(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start)));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::string SeedSplitter::StripQuotes(std::string_view field) {
    if (field == "\"\"") return std::string(field);
    const std::size_t first = field.find_first_not_of('"');
    // Nothing but quotes, or nothing at all, leaves an empty field.
    if (first == std::string_view::npos) return {};
    const std::size_t last = field.find_last_not_of('"');
    return std::string(field.substr(first, last - first + 1));
}

}  // namespace vn
