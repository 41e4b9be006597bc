/*
 * Cuts text into UTF-8 sequences, relying on Utf8SequenceLength to return at least 1 so that the
 * loops over it end.
 */
#include "platform/ui/Utf8.h"

namespace vn {

// `at` must lie below text.size(), as the byte there is read unchecked.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The top bits of the lead byte give the length: 0xE3 >> 4 is 0xe, so 3. A stray continuation
    // byte gives 0.
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xe  ? 3
                    : (lead >> 3) == 0x1e ? 4
                                          : 0;
    if (n == 0 || at + n > text.size()) return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xc0) != 0x80) return 1;
    return n;
}

std::size_t Utf8CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += Utf8SequenceLength(text, at)) ++count;
    return count;
}

std::vector<std::string> Utf8CodePoints(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8SequenceLength(text, i);
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace vn
