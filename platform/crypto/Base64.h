#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vn {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), over OpenSSL.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// None for text that is not Base64 (a stray character, a bad length, padding in the middle).
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace vn
