/*
 * Checks the text encryption used for saved settings, from the cipher output up to the typed
 * accessors. Encrypt turns text into Base64 of whole 32-byte blocks with a key and IV taken from
 * the build settings, and Decrypt reverses it. The accessors encrypt both the name and the value
 * before they reach the settings store, so a lookup works only because equal text always encrypts
 * to the same result. Bad settings or stored text lead to a default and a log line.
 */
#include "game/data/Crypt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/app/BuildConfig.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/RijndaelCbc.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/data/LogCapture.h"
#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

// Both strings are exactly 32 bytes, the size that the fixed spans below read. The IV contains
// "=", so its setting has to be split at the first one only.
constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ+-";
constexpr const char* kIv = "~!@#$%^&*()_=[]{};:,.<>?/|ZYXWVU";

class CryptTest : public test::EngineFixture {
  protected:
    void TearDown() override {
        // The command line settings are static and would otherwise carry a test's key into the
        // next one.
        BuildConfig::SetCommandLine({});
        EngineFixture::TearDown();
    }

    std::string SettingsFileText() {
        // Saved first, so that the text read back is what really lies on disk.
        engine().Settings().Save();
        std::ifstream in(engine().Settings().Path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(CryptTest, DecryptUndoesEncryptAndIsDeterministic) {
    // The lengths 32 and 33 lie on both sides of a block boundary, and the Japanese text has
    // several bytes to a character.
    for (const std::string& text :
         std::vector<std::string>{"", "a", "sm0123456789abcdef0123", "駅のベンチで待つ", std::string(32, 'x'),
                                  std::string(33, 'y'), std::string(500, 'z')}) {
        const std::string encrypted = Crypt::Encrypt(text);
        EXPECT_EQ(Crypt::Encrypt(text), encrypted);
        EXPECT_EQ(Crypt::Decrypt(encrypted), text);
    }
}

TEST_F(CryptTest, EncryptsWholeBlocksAsBase64) {
    struct Case {
        std::string text;
        std::size_t base64_length;
    };
    // Padding fills up the last block but adds none when it is full. So 1 to 32 bytes give one
    // block, whose 32 bytes take 44 Base64 characters; 33 bytes give two blocks, 64 bytes and 88
    // characters. Empty text has no block at all.
    const Case cases[] = {{"", 0},
                          {"a", 44},
                          {std::string(31, 'a'), 44},
                          {std::string(32, 'a'), 44},
                          {std::string(33, 'a'), 88},
                          {"あいうえおかきくけこ", 44} /* 30 bytes */,
                          {"あいうえおかきくけこさ", 88} /* 33 bytes */};
    for (const auto& c : cases) {
        const std::string encrypted = Crypt::Encrypt(c.text);
        EXPECT_EQ(encrypted.size(), c.base64_length) << c.text;
        EXPECT_TRUE(Base64Decode(encrypted)) << encrypted;
    }
}

TEST_F(CryptTest, UsesTheKeyAndIvOfTheBuildSettings) {
    const std::string with_defaults = Crypt::Encrypt("hello");
    BuildConfig::SetCommandLine({std::string("CRYPT_KEY=") + kKey, std::string("CRYPT_IV=") + kIv});
    const std::string configured = Crypt::Encrypt("hello");
    EXPECT_NE(configured, with_defaults);

    const std::string text = "hello";
    // The expected text is built straight from the cipher, with the setting's characters used as
    // raw key bytes, so Crypt is not merely compared with itself.
    const Rijndael256 cipher(
        std::span<const std::uint8_t, 32>(reinterpret_cast<const std::uint8_t*>(kKey), 32));
    const auto expected = EncryptCbcZeroPadded(
        cipher, std::span<const std::uint8_t, 32>(reinterpret_cast<const std::uint8_t*>(kIv), 32),
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    EXPECT_EQ(configured, Base64Encode(expected));
    EXPECT_EQ(Crypt::Decrypt(configured), "hello");
}

TEST_F(CryptTest, AMalformedKeySettingFallsBackWithoutLoggingIt) {
    ExpectErrors();
    const std::string with_defaults = Crypt::Encrypt("hello");
    test::LogCapture log;
    BuildConfig::SetCommandLine({"CRYPT_KEY=tooShortSecretValue"});
    EXPECT_EQ(Crypt::Encrypt("hello"), with_defaults);
    EXPECT_EQ(log.Count(Log::Level::Error, "CRYPT_KEY"), 1);
    // A second use with the same bad key must not report it again, so the count stays at 1.
    Crypt::Encrypt("again");
    EXPECT_EQ(log.Count(Log::Level::Error, "CRYPT_KEY"), 1);
    EXPECT_EQ(log.Count("tooShortSecretValue"), 0);
}

TEST_F(CryptTest, AccessorsKeepNamesAndValuesUnreadableInTheStore) {
    Crypt::SetString("player_name", "ヴァルネロ太郎");
    Crypt::SetInt("coins", 1234);
    EXPECT_EQ(Crypt::GetString("player_name"), "ヴァルネロ太郎");
    EXPECT_EQ(Crypt::GetInt("coins"), 1234);
    EXPECT_TRUE(Crypt::HasKey("coins"));
    EXPECT_EQ(Crypt::GetRaw("coins"), Crypt::Encrypt("1234"));
    // The entry is found under the encrypted name, which shows that the name itself is not stored
    // as written.
    EXPECT_EQ(engine().Settings().GetString(Crypt::Encrypt("coins")), Crypt::Encrypt("1234"));

    const std::string file = SettingsFileText();
    for (const char* clear : {"player_name", "ヴァルネロ太郎", "coins", "1234"})
        EXPECT_EQ(file.find(clear), std::string::npos) << clear;
}

TEST_F(CryptTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_FALSE(Crypt::HasKey("missing"));
    EXPECT_EQ(Crypt::GetRaw("missing"), "");
    EXPECT_EQ(Crypt::GetString("missing"), "");
    EXPECT_EQ(Crypt::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(Crypt::GetInt("missing"), 0);
    EXPECT_EQ(Crypt::GetInt("missing", 7), 7);
}

TEST_F(CryptTest, BadStoredTextGivesTheDefaultAndOneLine) {
    test::LogCapture log;
    // "many" encrypts and decrypts without trouble; it fails only when read as a number, and the
    // caller's 5 comes back instead of 0.
    Crypt::SetString("coins", "many");
    EXPECT_EQ(Crypt::GetInt("coins", 5), 5);
    EXPECT_EQ(log.Count(Log::Level::Warn, "not an integer"), 1);

    for (const char* bad : {"not base64!", "QUJD"}) {  // the second is Base64 but not a whole block
        // Cleared on each pass so that the count of 1 holds for this input alone.
        log.Clear();
        EXPECT_EQ(Crypt::Decrypt(bad), "");
        EXPECT_EQ(log.Count(Log::Level::Warn, "Crypt: cannot decrypt"), 1) << bad;
    }
}

}  // namespace
}  // namespace vn
