/*
 * Turns the text of an XML element into strings, numbers or comma-separated lists. StringParse
 * does the reading and stripping for the typed reads, which then convert through Number or cut the
 * text with Split. A path that cannot be read throws, whereas text that is no number quietly
 * becomes 0.
 */
#include "game/ads/XMLExtension.h"

#include <charconv>

#include "game/ads/XMLDebug.h"

namespace vn {
namespace {

// The whole text must be consumed, so "12" gives 12 but "12px", "" and a value out of range give
// 0.
template <class T>
T Number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : T{};
}

// Empty parts are kept: "a,,b" gives three parts and "" gives one empty part. At the last part
// comma is npos, and substr cuts the oversized count at the end of the text.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = text.find(',', begin);
        parts.push_back(text.substr(begin, comma - begin));
        if (comma == std::string::npos) return parts;
        begin = comma + 1;
    }
}

// One value comes out per text, so positions hold: "1,x,3" read as ints gives 1, 0, 3.
template <class T>
std::vector<T> Each(const std::vector<std::string>& texts, T (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& text : texts) values.push_back(parse(text));
    return values;
}

}  // namespace

std::string XMLExtension::Strip(std::string_view text) {
    static constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == ' ' || c == '\t') continue;
        if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            // The ideographic space is three bytes in UTF-8; two are skipped here and the loop's
            // ++i passes the third.
            i += kIdeographicSpace.size() - 1;
            continue;
        }
        out += c;
    }
    return out;
}

std::string XMLExtension::StringParse(const XmlDocument& doc, const std::string& tag) {
    std::string error;
    const std::optional<std::string> text = doc.SelectText(tag, &error);
    if (!text) throw XmlLoadError(tag + " Load Exception: " + error);
    std::string value = Strip(*text);
    XMLDebug::Log("LoadXml-->" + tag + ":" + value);
    return value;
}

int XMLExtension::ToInt(std::string_view text) {
    return Number<int>(text);
}
float XMLExtension::ToSingle(std::string_view text) {
    return Number<float>(text);
}
double XMLExtension::ToDecimal(std::string_view text) {
    return Number<double>(text);
}

int XMLExtension::IntParse(const XmlDocument& doc, const std::string& tag) {
    return ToInt(StringParse(doc, tag));
}
float XMLExtension::SingleParse(const XmlDocument& doc, const std::string& tag) {
    return ToSingle(StringParse(doc, tag));
}
double XMLExtension::DecimalParse(const XmlDocument& doc, const std::string& tag) {
    return ToDecimal(StringParse(doc, tag));
}

std::vector<std::string> XMLExtension::StringParses(const XmlDocument& doc, const std::string& tag) {
    return Split(StringParse(doc, tag));
}
std::vector<int> XMLExtension::IntParses(const XmlDocument& doc, const std::string& tag) {
    return Each<int>(StringParses(doc, tag), ToInt);
}
std::vector<float> XMLExtension::SingleParses(const XmlDocument& doc, const std::string& tag) {
    return Each<float>(StringParses(doc, tag), ToSingle);
}
std::vector<double> XMLExtension::DecimalParses(const XmlDocument& doc, const std::string& tag) {
    return Each<double>(StringParses(doc, tag), ToDecimal);
}

// An empty list gives false, while an empty part is found in any text and gives true.
bool XMLExtension::MultipleContains(std::string_view text, std::initializer_list<std::string_view> list) {
    for (std::string_view part : list)
        if (text.find(part) != std::string_view::npos) return true;
    return false;
}

}  // namespace vn
