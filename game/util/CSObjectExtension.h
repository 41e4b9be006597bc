#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/util/PublicMethod.h"

namespace vn {

// Operations on any value through its text form.
class CSObjectExtension {
  public:
    // A regular expression (ECMAScript syntax) searched in the text; a bad pattern logs and is no match.
    static bool IsMatch(const std::string& value, const std::string& pattern, bool ignore_case = false);
    template <class V>
    static bool IsMatch(const V& value, const std::string& pattern, bool ignore_case = false) {
        return IsMatch(PublicMethod::StringBuild(value), pattern, ignore_case);
    }

    // The text as big-endian UTF-16, no byte-order mark.
    static std::vector<std::uint8_t> ToByte(const std::string& value);
    // The decimal numbers of those bytes, one after the other.
    static std::string ToHex(const std::string& value);
    // ToHex read as a hexadecimal number; -1 (logged) when it cannot be.
    static long long ToHexInt(const std::string& value);
};

}  // namespace vn
