#include "game/util/CSObjectExtension.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <regex>

#include "platform/core/Log.h"

namespace vn {

bool CSObjectExtension::IsMatch(const std::string& value, const std::string& pattern, bool ignore_case) {
    try {
        auto flags = std::regex::ECMAScript;
        if (ignore_case) flags |= std::regex::icase;
        return std::regex_search(value, std::regex(pattern, flags));
    } catch (const std::regex_error& e) {
        Log::Warn("IsMatch: bad pattern " + pattern + ": " + e.what());
        return false;
    }
}

std::vector<std::uint8_t> CSObjectExtension::ToByte(const std::string& value) {
    iconv_t cd = iconv_open("UTF-16BE", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        Log::Error("ToByte: no UTF-16BE converter");
        return {};
    }
    std::string in = value;
    std::vector<std::uint8_t> out(in.size() * 4 + 4);
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char* out_ptr = reinterpret_cast<char*>(out.data());
    std::size_t out_left = out.size();
    const std::size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    if (r == std::size_t(-1)) {
        Log::Warn("ToByte: the text is not valid UTF-8");
        return {};
    }
    out.resize(out.size() - out_left);
    return out;
}

std::string CSObjectExtension::ToHex(const std::string& value) {
    std::string out;
    for (std::uint8_t b : ToByte(value)) out += std::to_string(b);
    return out;
}

long long CSObjectExtension::ToHexInt(const std::string& value) {
    const std::string hex = ToHex(value);
    char* end = nullptr;
    errno = 0;
    const long long n = hex.empty() ? 0 : std::strtoll(hex.c_str(), &end, 16);
    if (hex.empty() || errno == ERANGE || !end || *end != '\0') {
        Log::Error("ToHexInt: " + hex + " is no hexadecimal number");
        return -1;
    }
    return n;
}

}  // namespace vn
