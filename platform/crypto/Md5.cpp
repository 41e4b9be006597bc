/*
 * Hashes a byte span with one OpenSSL call and separately writes bytes as hex text; the 16 bytes
 * of a digest become 32 characters.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include "platform/core/Log.h"

namespace vn {

std::optional<Md5Digest> Md5(std::span<const std::uint8_t> bytes) {
    Md5Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        Log::Error("MD5: OpenSSL refused the digest");
        return std::nullopt;
    }
    return digest;
}

std::string ToLowerHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half goes first, so 0x0A becomes "0a" and leading zeros are kept.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

}  // namespace vn
