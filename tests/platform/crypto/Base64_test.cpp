/*
 * Checks encoding against known pairs in both directions, then that the decoder is strict.
 * Base64Decode returns an optional that is empty when the text is refused, so results are tested
 * before they are dereferenced.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace vn {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(Base64, MatchesTheRfcVectorsBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(BytesOf(plain)), encoded);
        const auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, BytesOf(plain));
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const std::string text = Base64Encode(all);
    // 256 bytes encode to 344 characters, long enough for an encoder that wraps its lines to show
    // a line break.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(Base64Decode(text), all);
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    for (const char* bad : {"Zg=", "Z", "Z!==", "Z===", "Zg=A", "====", "Zm9v*"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

// OpenSSL's decoder alone took these, skipping the stray characters or stopping before the junk.
TEST(Base64, RefusesStrayCharactersAndTrailingJunk) {
    for (const char* bad : {" Zm9v", "Zm9v ", "Zm 9", "Zm9\n", "Zm9v\n", "Zm\r\n9v", "Zm9-", "-Zm9v",
                            "Zm9vYg==Zg==", "Zm9vYg==junk", "Zg==\t"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    // The explicit length keeps the zero byte in the view; a plain literal would end at "Zm9v",
    // which is valid. Eight is a multiple of four, so a length check alone would not refuse it.
    EXPECT_FALSE(Base64Decode(std::string_view("Zm9v\0AAA", 8)));
}

}  // namespace
}  // namespace vn
