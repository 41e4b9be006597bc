/*
 * Compares Md5, written out as hex, with known digests, then checks the hex conversion by itself.
 */
#include "platform/crypto/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace vn {
namespace {

TEST(Md5, MatchesTheRfc1321Vectors) {
    // The 80-character text is longer than MD5's 64-byte block, so it covers carrying state from
    // one block to the next.
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, hex] : cases) {
        const auto digest = Md5(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        ASSERT_TRUE(digest);
        EXPECT_EQ(ToLowerHex(*digest), hex) << text;
    }
}

TEST(Md5, HexIsTwoLowerCaseDigitsPerByte) {
    // 0x00 and 0x0f would lose digits without zero padding.
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(ToLowerHex(bytes), "000fa0ff");
}

}  // namespace
}  // namespace vn
