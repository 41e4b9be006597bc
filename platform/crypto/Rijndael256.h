#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vn {

// Rijndael with a 256-bit key and a 256-bit block (14 rounds). Not AES: AES fixes the block at
// 128 bits, and the libraries we can use stop there, so this one is ours. Byte-oriented and small;
// the game enciphers a few short strings, so speed does not matter.
class Rijndael256 {
  public:
    static constexpr std::size_t kKeyBytes = 32;
    static constexpr std::size_t kBlockBytes = 32;

    explicit Rijndael256(std::span<const std::uint8_t, kKeyBytes> key);
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;
    ~Rijndael256();  // wipes the round keys

    void EncryptBlock(std::span<std::uint8_t, kBlockBytes> block) const;
    void DecryptBlock(std::span<std::uint8_t, kBlockBytes> block) const;

  private:
    static constexpr int kRounds = 14;
    // Round r's key is bytes [32r, 32r + 32), laid out like the state: column-major, 4 rows by 8 columns.
    std::array<std::uint8_t, kBlockBytes*(kRounds + 1)> round_keys_{};
};

}  // namespace vn
