/*
 * Converts a DbValue of any stored type to an integer, a real or text, without reporting failure.
 * Null gives 0 or empty text, and text without a leading number gives 0. The three public
 * functions choose by the variant's index, so their cases depend on the order of its alternatives.
 */
#include "platform/db/DbValue.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vn {

namespace {

std::int64_t TruncateToInt64(double d) {
    if (std::isnan(d)) return 0;
    // Casting a double outside the target range is undefined, so such values are clamped. The
    // bound is 2^63 itself, because the largest int64 has no exact double.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(d);
}

// The longest leading decimal number, as SQLite reads one: no hex, no "inf" or "nan".
std::string DecimalPrefix(const std::string& text) {
    size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos) return {};
    const size_t start = i;
    // Moves i past a run of digits and tells whether there were any.
    auto digits = [&] {
        size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i > from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        // digits() must come first: the other way round, a found whole part would skip the call
        // and leave the fraction unread. "5." and ".5" count as numbers, "." does not.
        mantissa = digits() || mantissa;
    }
    if (!mantissa) return {};
    // An exponent counts only if digits follow, so "12e+" gives "12" and "1.5e3x" gives "1.5e3".
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits()) end = i;
    }
    return text.substr(start, end - start);
}

// As SQLite prints a real ("%!.15g"), so a checked value reads the same as in the sqlite3 shell.
std::string RealToText(double d) {
    if (std::isinf(d)) return d > 0 ? "Inf" : "-Inf";
    if (d == 0) return "0.0";  // SQLite drops the sign of -0.0
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", d);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) return text;
    size_t exponent = text.find('e');
    if (exponent == std::string::npos) return text + ".0";
    // The ".0" goes before the exponent, turning "1e+20" into "1.0e+20".
    return text.insert(exponent, ".0");
}

}  // namespace

std::int64_t DbValueToInt64(const DbValue& value) {
    switch (value.index()) {
        case 1:
            return std::get<int>(value);
        case 2:
            return std::get<std::int64_t>(value);
        case 3:
            return TruncateToInt64(std::get<double>(value));
        case 4:
            // Reading stops at the first character that is not a digit, so "12.9" gives 12 and
            // "1e3" gives 1; values out of range are clamped.
            return std::strtoll(std::get<std::string>(value).c_str(), nullptr, 10);
        default:
            return 0;
    }
}

double DbValueToDouble(const DbValue& value) {
    switch (value.index()) {
        case 1:
            return std::get<int>(value);
        case 2:
            return double(std::get<std::int64_t>(value));
        case 3:
            return std::get<double>(value);
        case 4:
            // Cutting the prefix first keeps strtod from reading "0x10" as 16 or accepting "inf";
            // both give 0 here.
            return std::strtod(DecimalPrefix(std::get<std::string>(value)).c_str(), nullptr);
        default:
            return 0;
    }
}

std::string DbValueToText(const DbValue& value) {
    switch (value.index()) {
        case 1:
            return std::to_string(std::get<int>(value));
        case 2:
            return std::to_string(std::get<std::int64_t>(value));
        case 3:
            return RealToText(std::get<double>(value));
        case 4:
            return std::get<std::string>(value);
        default:
            return {};
    }
}

}  // namespace vn
