/*
 * Each key has a fixed weight and the code is the sum, so KeysFor looks for a set of distinct
 * keys, whatever their order.
 */
#include "game/stages/inputs/St04_Input.h"

#include <bit>
#include <charconv>

namespace vn {

int St04_Input::Weight(int num) {
    switch (num) {
        case 0:
        case 1:
        case 4:
        case 6:
            return 1;
        case 2:
        case 8:
            return 5;
        case 3:
        case 5:
        case 7:
            return 10000;
        default:
            return 0;
    }
}

// Tries key sets as bitmasks, lowest first: without autocheck, code 7 gives keys 0, 1 and 2 (1 + 1
// + 5).
std::vector<int> St04_Input::KeysFor(const std::string& code) const {
    int total = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), total);
    if (error != std::errc() || end != code.data() + code.size()) return {};
    const int keys = int(tenkey_obj.size());
    // Keeps the search to at most 65535 sets.
    if (keys > 16) return {};
    for (unsigned set = 1; set < (1u << keys); ++set) {
        // Autocheck compares after input_max keys, so only sets of that size count.
        if (autocheck && std::popcount(set) != input_max) continue;
        int sum = 0;
        for (int k = 0; k < keys; ++k)
            if (set & (1u << k)) sum += Weight(k);
        if (sum != total) continue;
        std::vector<int> chosen;
        for (int k = 0; k < keys; ++k)
            if (set & (1u << k)) chosen.push_back(k);
        return chosen;
    }
    return {};
}

}  // namespace vn
