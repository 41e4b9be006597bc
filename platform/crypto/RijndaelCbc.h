#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/crypto/Rijndael256.h"

namespace vn {

using Rijndael256Iv = std::span<const std::uint8_t, Rijndael256::kBlockBytes>;

// CBC with zero padding: the text is padded with 0 bytes to whole blocks, and nothing is added when
// it already fills them (an empty text gives an empty ciphertext). The padding cannot be told from
// trailing zeros of the text, so callers that need them back must not rely on it.
std::vector<std::uint8_t> EncryptCbcZeroPadded(const Rijndael256& cipher, Rijndael256Iv iv,
                                               std::span<const std::uint8_t> plain);

// The padded plaintext, as long as the ciphertext; none when the ciphertext is not whole blocks.
std::optional<std::vector<std::uint8_t>> DecryptCbc(const Rijndael256& cipher, Rijndael256Iv iv,
                                                    std::span<const std::uint8_t> encrypted);

}  // namespace vn
