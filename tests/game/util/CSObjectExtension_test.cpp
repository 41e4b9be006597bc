/*
 * Checks the text helpers for regular expression matching and for UTF-16 bytes, including what
 * they return for a malformed pattern or an empty text.
 */
#include "game/util/CSObjectExtension.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace vn {
namespace {

TEST(IsMatch, SearchesTheTextForm) {
    EXPECT_TRUE(CSObjectExtension::IsMatch(std::string("banner_03.png"), "^banner_\\d+\\.png$"));
    // The number is turned into "104" first, and the pattern may match just a part of it.
    EXPECT_TRUE(CSObjectExtension::IsMatch(104, "^10"));
    EXPECT_FALSE(CSObjectExtension::IsMatch(std::string("BANNER"), "banner"));
    EXPECT_TRUE(CSObjectExtension::IsMatch(std::string("BANNER"), "banner", true));
    // A malformed pattern counts as no match and does not throw.
    EXPECT_FALSE(CSObjectExtension::IsMatch(std::string("x"), "(("));
}

TEST(ToByte, BigEndianUtf16WithoutMark) {
    // A is U+0041 and 駅 is U+99C5, each written high byte first.
    EXPECT_EQ(CSObjectExtension::ToByte("A駅"), (std::vector<std::uint8_t>{0x00, 0x41, 0x99, 0xC5}));
    EXPECT_EQ(CSObjectExtension::ToHex("A"), "065");
    EXPECT_EQ(CSObjectExtension::ToHexInt("A"), 0x65);
}

class ToHexIntErrors : public test::EngineFixture {};

TEST_F(ToHexIntErrors, AnEmptyTextIsLoggedAndMinusOne) {
    ExpectErrors();
    EXPECT_EQ(CSObjectExtension::ToHexInt(""), -1);
}

}  // namespace
}  // namespace vn
