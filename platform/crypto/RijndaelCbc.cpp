/*
 * Chains the 32-byte block cipher over a whole buffer, working on a copy of the input. Each
 * plaintext block is xored with the previous ciphertext block, or the IV for the first, before it
 * is enciphered; decryption deciphers and then xors with the same value.
 */
#include "platform/crypto/RijndaelCbc.h"

#include <algorithm>
#include <array>

namespace vn {
namespace {
constexpr std::size_t kBlock = Rijndael256::kBlockBytes;
using Block = std::array<std::uint8_t, kBlock>;
}  // namespace

std::vector<std::uint8_t> EncryptCbcZeroPadded(const Rijndael256& cipher, Rijndael256Iv iv,
                                               std::span<const std::uint8_t> plain) {
    // Rounds the length up to whole blocks, with zeros behind the text: 33 bytes give 64, 32 stay
    // 32.
    std::vector<std::uint8_t> out((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
    std::copy(plain.begin(), plain.end(), out.begin());
    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (std::size_t at = 0; at < out.size(); at += kBlock) {
        std::span<std::uint8_t, kBlock> block(out.data() + at, kBlock);
        for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= chain[i];
        cipher.EncryptBlock(block);
        std::copy(block.begin(), block.end(), chain.begin());
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> DecryptCbc(const Rijndael256& cipher, Rijndael256Iv iv,
                                                    std::span<const std::uint8_t> encrypted) {
    if (encrypted.size() % kBlock != 0) return std::nullopt;
    std::vector<std::uint8_t> out(encrypted.begin(), encrypted.end());
    Block chain;
    std::copy(iv.begin(), iv.end(), chain.begin());
    for (std::size_t at = 0; at < out.size(); at += kBlock) {
        std::span<std::uint8_t, kBlock> block(out.data() + at, kBlock);
        Block next;
        // Deciphering in place destroys the ciphertext that the following block must be xored
        // with, so it is saved first.
        std::copy(block.begin(), block.end(), next.begin());
        cipher.DecryptBlock(block);
        for (std::size_t i = 0; i < kBlock; ++i) block[i] ^= chain[i];
        chain = next;
    }
    return out;
}

}  // namespace vn
