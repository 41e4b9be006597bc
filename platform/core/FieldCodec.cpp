/*
 * Parses the JSON shapes that several codecs share: fixed-length number lists and colours, with
 * nullopt for success and an error text otherwise.
 */
#include "platform/core/FieldCodec.h"

#include <cstdlib>

namespace vn {

// Stores each number as soon as it is checked, so a bad third entry returns an error with the
// first two already written. `out` must have room for n floats.
std::optional<std::string> ReadFloats(float* out, int n, const nlohmann::json& v) {
    if (!v.is_array() || int(v.size()) != n) return "expected a list of " + std::to_string(n) + " numbers";
    for (int i = 0; i < n; ++i) {
        if (!v[i].is_number()) return "expected a list of " + std::to_string(n) + " numbers";
        out[i] = v[i].get<float>();
    }
    return std::nullopt;
}

std::optional<std::string> ReadColor(Color& out, const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) return "expected \"#rrggbb\" or \"#rrggbbaa\"";
        // With eight digits the alpha is the lowest byte: "#ff000080" gives 0xff000080, which
        // splits into rgb 0xff0000 and alpha 128/255, about 0.5.
        const unsigned long value = std::strtoul(s.c_str() + 1, nullptr, 16);
        if (s.size() == 7)
            out = Color::FromHex(unsigned(value));
        else
            out = Color::FromHex(unsigned(value >> 8), float(value & 0xff) / 255.f);
        return std::nullopt;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Alpha starts at 1, so a list of three numbers gives an opaque colour.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return "expected colour numbers 0..1";
            c[i] = v[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return std::nullopt;
    }
    return "expected \"#rrggbb\" or [r, g, b, a]";
}

}  // namespace vn
