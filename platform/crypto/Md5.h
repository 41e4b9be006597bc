#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vn {

using Md5Digest = std::array<std::uint8_t, 16>;

// MD5 over OpenSSL's EVP interface; none (logged) when OpenSSL refuses, as a FIPS-only build would.
// A fingerprint for identifiers, not a protection.
std::optional<Md5Digest> Md5(std::span<const std::uint8_t> bytes);

// Two lower-case hexadecimal digits per byte.
std::string ToLowerHex(std::span<const std::uint8_t> bytes);

}  // namespace vn
