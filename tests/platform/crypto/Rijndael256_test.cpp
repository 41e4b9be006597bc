/*
 * Checks Rijndael with 32-byte blocks in CBC mode against libmcrypt as an independent reference.
 * Random inputs go three ways: both sides encrypt and must agree, our code decrypts libmcrypt's
 * output, and libmcrypt decrypts ours. Decryption does not strip the zero padding, so results are
 * compared with the padded text. The smaller tests pin down single blocks, padded sizes, chaining
 * and the refusal of partial blocks.
 */
#include "platform/crypto/Rijndael256.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/crypto/RijndaelCbc.h"

namespace vn {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Key = std::array<std::uint8_t, 32>;

// libmcrypt in CBC mode over text already padded with zeros to whole blocks.
Bytes McryptCbc(const Key& key, const Key& iv, Bytes data, bool encrypt) {
    // The unique_ptr closes the module when the function returns. libmcrypt's C interface takes
    // non-const pointers and works in place, hence the casts, the copied IV and `data` passed by
    // value.
    std::unique_ptr<CRYPT_STREAM, int (*)(MCRYPT)> td(
        mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr),
        &mcrypt_module_close);
    EXPECT_NE(td.get(), nullptr);
    // A block of 32 bytes confirms the wide-block variant; AES has 16-byte blocks.
    EXPECT_EQ(mcrypt_enc_get_block_size(td.get()), 32);
    Key iv_copy = iv;
    EXPECT_GE(mcrypt_generic_init(td.get(), const_cast<std::uint8_t*>(key.data()), 32, iv_copy.data()), 0);
    if (!data.empty()) {
        const int rc = encrypt ? mcrypt_generic(td.get(), data.data(), static_cast<int>(data.size()))
                               : mdecrypt_generic(td.get(), data.data(), static_cast<int>(data.size()));
        EXPECT_EQ(rc, 0);
    }
    mcrypt_generic_deinit(td.get());
    return data;
}

Bytes ZeroPadded(Bytes text) {
    // Rounds up to a multiple of 32: 0 stays 0, 1 becomes 32, 33 becomes 64.
    text.resize((text.size() + 31) / 32 * 32, 0);
    return text;
}

TEST(Rijndael256, AgreesWithLibmcryptOnRandomKeysIvsAndTexts) {
    // The fixed seed makes the sequence repeatable, so a round named in a failure message can be
    // run again. Lengths from 0 to 200 include empty text and partial last blocks.
    std::mt19937 rng(20240607);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 200);
    for (int round = 0; round < 500; ++round) {
        Key key, iv;
        for (auto& b : key) b = static_cast<std::uint8_t>(byte(rng));
        for (auto& b : iv) b = static_cast<std::uint8_t>(byte(rng));
        Bytes text(static_cast<std::size_t>(length(rng)));
        for (auto& b : text) b = static_cast<std::uint8_t>(byte(rng));

        const Rijndael256 cipher(key);
        // Our function pads the text itself, while libmcrypt has to be given padded text.
        const Bytes ours = EncryptCbcZeroPadded(cipher, iv, text);
        const Bytes theirs = McryptCbc(key, iv, ZeroPadded(text), true);
        ASSERT_EQ(ours, theirs) << "round " << round << ", " << text.size() << " bytes";

        const auto back = DecryptCbc(cipher, iv, theirs);
        ASSERT_TRUE(back);
        ASSERT_EQ(*back, ZeroPadded(text)) << "round " << round;
        ASSERT_EQ(McryptCbc(key, iv, ours, false), ZeroPadded(text)) << "round " << round;
    }
}

TEST(Rijndael256, BlockRoundTripsAndChangesTheBlock) {
    Key key{};
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const Rijndael256 cipher(key);
    std::array<std::uint8_t, 32> block{}, original{};
    cipher.EncryptBlock(block);
    EXPECT_NE(block, original);
    cipher.DecryptBlock(block);
    EXPECT_EQ(block, original);
}

TEST(RijndaelCbc, PadsToWholeBlocksWithZeros) {
    const Key key{}, iv{};
    const Rijndael256 cipher(key);
    struct Case {
        std::size_t plain, encrypted;
    };
    // A text that already fills its blocks gets no extra one: 32 stays 32. Zeros at the end of a
    // decrypted text can therefore be padding or data, and the caller must know the real length.
    for (const Case c : {Case{0, 0}, Case{1, 32}, Case{31, 32}, Case{32, 32}, Case{33, 64}, Case{64, 64}}) {
        const Bytes text(c.plain, 'x');
        const Bytes encrypted = EncryptCbcZeroPadded(cipher, iv, text);
        EXPECT_EQ(encrypted.size(), c.encrypted) << c.plain << " bytes";
        const auto back = DecryptCbc(cipher, iv, encrypted);
        ASSERT_TRUE(back);
        Bytes expected = text;
        expected.resize(c.encrypted, 0);
        EXPECT_EQ(*back, expected);
    }
}

TEST(RijndaelCbc, ChainsBlocksThroughTheIv) {
    const Key key{};
    Key iv{};
    const Rijndael256 cipher(key);
    const Bytes text(64, 'a');  // two equal blocks
    const Bytes a = EncryptCbcZeroPadded(cipher, iv, text);
    // CBC mixes each block with the ciphertext before it, so two equal blocks must encrypt
    // differently. The first block is mixed with the IV, so changing one IV byte must change the
    // result.
    EXPECT_NE(Bytes(a.begin(), a.begin() + 32), Bytes(a.begin() + 32, a.end()));
    iv[0] = 1;
    EXPECT_NE(EncryptCbcZeroPadded(cipher, iv, text), a);
}

TEST(RijndaelCbc, RefusesCiphertextThatIsNotWholeBlocks) {
    const Key key{}, iv{};
    const Rijndael256 cipher(key);
    EXPECT_FALSE(DecryptCbc(cipher, iv, Bytes(31)));
    EXPECT_FALSE(DecryptCbc(cipher, iv, Bytes(33)));
}

}  // namespace
}  // namespace vn
