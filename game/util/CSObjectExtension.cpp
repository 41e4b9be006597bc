/*
 * Offers a regular-expression test and a chain of text conversions, where ToHexInt builds on ToHex
 * and ToHex on ToByte. A failure is logged and becomes a plain result (false, empty or -1), so
 * callers need no exception handling for bad patterns.
 */
#include "game/util/CSObjectExtension.h"

#include <cerrno>
#include <cstdlib>
#include <regex>

#include "platform/core/Log.h"
#include "platform/formats/TextConverter.h"

namespace vn {

bool CSObjectExtension::IsMatch(const std::string& value, const std::string& pattern, bool ignore_case) {
    try {
        auto flags = std::regex::ECMAScript;
        if (ignore_case) flags |= std::regex::icase;
        // regex_search accepts a match anywhere in the text; a pattern needs ^ and $ to cover all
        // of it.
        return std::regex_search(value, std::regex(pattern, flags));
    } catch (const std::regex_error& e) {
        Log::Warn("IsMatch: bad pattern " + pattern + ": " + e.what());
        return false;
    }
}

std::vector<std::uint8_t> CSObjectExtension::ToByte(const std::string& value) {
    std::string error;
    const std::optional<std::string> utf16 = TextConverter::Convert(value, "UTF-8", "UTF-16BE", &error);
    if (!utf16) {
        Log::Warn("ToByte: " + error);
        return {};
    }
    return {utf16->begin(), utf16->end()};
}

std::string CSObjectExtension::ToHex(const std::string& value) {
    std::string out;
    // Each byte is written in decimal without padding: "A" is the bytes 0 and 65 and gives "065".
    for (std::uint8_t b : ToByte(value)) out += std::to_string(b);
    return out;
}

long long CSObjectExtension::ToHexInt(const std::string& value) {
    const std::string hex = ToHex(value);
    char* end = nullptr;
    // strtoll sets errno only on failure, so an old ERANGE would otherwise be taken for an
    // overflow.
    errno = 0;
    // The decimal digits are reread in base 16: "A" gives "065", which becomes 101. Longer texts
    // soon exceed the long long range and end as -1, as does empty text.
    const long long n = hex.empty() ? 0 : std::strtoll(hex.c_str(), &end, 16);
    if (hex.empty() || errno == ERANGE || !end || *end != '\0') {
        Log::Error("ToHexInt: " + hex + " is no hexadecimal number");
        return -1;
    }
    return n;
}

}  // namespace vn
