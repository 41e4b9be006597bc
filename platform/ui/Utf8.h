#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// Bytes of the UTF-8 sequence starting at `at`; a malformed byte counts as one, so bad input still
// advances and shows up rather than swallowing the text after it.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);
std::size_t Utf8CodePointCount(std::string_view text);
// The text cut into its code points, each as its own UTF-8 string (typing and popping effects).
std::vector<std::string> Utf8CodePoints(std::string_view text);

}  // namespace vn
