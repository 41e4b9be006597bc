/*
 * Checks the general text, random choice and encoding helpers. The formatting helpers are compared
 * with tables of inputs and results. For the encoding detector, iconv turns a known sentence into
 * each encoding, and the detector has to name it from the bytes alone. Hand-written byte lists
 * then cover the border between text and binary data.
 */
#include "game/util/PublicMethod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/formats/TextConverter.h"

namespace vn {
namespace {

struct UnitCase {
    double value;
    std::string text;
};

class UnitConvertTest : public ::testing::TestWithParam<UnitCase> {};

// Below 10,000 the number is only grouped by commas. Above that each unit is 10,000 times the one
// before, and one decimal is shown: 123456 / 10000 is 12.3456, shown as 12.3 万. The part before
// the decimal point is grouped too, as in 3,450.0 億.
TEST_P(UnitConvertTest, FormatsJapaneseLargeNumbers) {
    EXPECT_EQ(PublicMethod::UnitConvert(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, UnitConvertTest,
                         ::testing::Values(UnitCase{0, "0"}, UnitCase{9999, "9,999"},
                                           UnitCase{10000, "1.0 万"}, UnitCase{123456, "12.3 万"},
                                           UnitCase{10000000, "1,000.0 万"}, UnitCase{1e8, "1.0 億"},
                                           UnitCase{3.45e11, "3,450.0 億"}, UnitCase{2e12, "2.0 兆"},
                                           UnitCase{7.5e16, "7.5 京"}, UnitCase{2.5e20, "2.5 垓"}));

struct TextCase {
    std::string in, out;
};

class InitialsUpperTest : public ::testing::TestWithParam<TextCase> {};

// Later copies of the first letter are removed from the rest of the word, so "abcabc" loses its
// second a and "aaa" shrinks to "A". Characters without an upper case stay as they are.
TEST_P(InitialsUpperTest, UppercasesTheFirstAndDropsItsRepeats) {
    EXPECT_EQ(PublicMethod::InitialsUpper(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, InitialsUpperTest,
                         ::testing::Values(TextCase{"", ""}, TextCase{"a", "A"}, TextCase{"apple", "Apple"},
                                           TextCase{"banana", "Banana"}, TextCase{"abcabc", "Abcbc"},
                                           TextCase{"Apple", "Apple"}, TextCase{"ヴァルネロ", "ヴァルネロ"},
                                           TextCase{"aaa", "A"}));

class EscapeTest : public ::testing::TestWithParam<TextCase> {};

// A plus sign becomes %2B, so it cannot be confused with a space. The signs & and = are escaped as
// well, which suits a single query value but not a whole query. Other text is escaped byte by byte
// in UTF-8, three bytes for 駅.
TEST_P(EscapeTest, SpacesBecomePercentTwenty) {
    EXPECT_EQ(PublicMethod::MyEscapeURL(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeTest,
                         ::testing::Values(TextCase{"abc", "abc"}, TextCase{"a b", "a%20b"},
                                           TextCase{"a+b&c=d", "a%2Bb%26c%3Dd"},
                                           TextCase{"駅", "%E9%A7%85"}));

TEST(Choose, NeverPicksAZeroWeight) {
    // A fixed seed makes the counts repeatable. With weights 1 and 3 about 1000 and 3000 of the
    // 4000 draws are expected, far enough apart for the comparison below.
    Random::Seed(7);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 4000; ++i) ++seen[PublicMethod::Choose({1, 0, 3})];
    EXPECT_EQ(seen[1], 0);
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[2], seen[0]);
}

TEST(Choose, AllZeroWeightsGiveTheLastIndex) {
    EXPECT_EQ(PublicMethod::Choose({0, 0, 0}), 2);
    // Both results equal the number of weights minus one, so callers must check for -1 before
    // using the result as an index.
    EXPECT_EQ(PublicMethod::Choose({}), -1);
}

TEST(StringBuild, JoinsTheTextFormsInOrder) {
    EXPECT_EQ(PublicMethod::StringBuild("Stage", 0, 5, ":", true, " ", 1.5), "Stage05:True 1.5");
}

// A failed conversion is reported as a test failure and gives an empty list, so the calling test
// runs on.
std::vector<unsigned char> Encode(const std::string& utf8, const char* encoding) {
    std::string error;
    const auto bytes = TextConverter::Convert(utf8, "UTF-8", encoding, &error);
    EXPECT_TRUE(bytes) << encoding << ": " << error;
    return bytes ? std::vector<unsigned char>(bytes->begin(), bytes->end()) : std::vector<unsigned char>{};
}

// The sentence needs its 最, which is U+6700. In UTF-16LE that is a zero byte followed by 0x67, and
// no other character here contains a zero byte, which is the sign the detector uses for UTF-16.
const std::string kStation = "駅の待合室で最終列車を待っている。切符はどこだろう。";

struct CodeCase {
    const char* encoding;
    TextEncoding expected;
};

class GetCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(GetCodeTest, DetectsTextMadeByIconv) {
    EXPECT_EQ(PublicMethod::GetCode(Encode(kStation, GetParam().encoding)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Japanese, GetCodeTest,
                         ::testing::Values(CodeCase{"SHIFT_JIS", TextEncoding::ShiftJIS},
                                           CodeCase{"EUC-JP", TextEncoding::EUCJP},
                                           CodeCase{"ISO-2022-JP", TextEncoding::ISO2022JP},
                                           CodeCase{"UTF-8", TextEncoding::UTF8},
                                           CodeCase{"UTF-16LE", TextEncoding::UTF16}));

TEST(GetCode, PlainAndBinaryBytes) {
    EXPECT_EQ(PublicMethod::GetCode({}), TextEncoding::ASCII);
    EXPECT_EQ(PublicMethod::GetCode(Encode("last train 23:58", "ASCII")), TextEncoding::ASCII);
    // The byte order is not reported: big endian and little endian text both give UTF16.
    EXPECT_EQ(PublicMethod::GetCode(Encode("abc", "UTF-16BE")), TextEncoding::UTF16);
    EXPECT_EQ(PublicMethod::GetCode({'a', 0x03, 'b'}), TextEncoding::None);
    EXPECT_EQ(PublicMethod::GetCode({'a', 0xFF, 'b'}), TextEncoding::None);
}

// Only a zero byte before a 7-bit byte is UTF-16; any other zero byte is not text.
TEST(GetCode, AZeroByteThatStartsNoUtf16UnitIsNotText) {
    EXPECT_EQ(PublicMethod::GetCode({'A', 'B', 0x00}), TextEncoding::None);
    EXPECT_EQ(PublicMethod::GetCode({0x00, 0x82, 0xA0, 0x82, 0xA2}), TextEncoding::None);
    EXPECT_EQ(PublicMethod::GetCode({0x00, 'A', 0x00, 'B'}), TextEncoding::UTF16);
}

TEST(ConvertEncoding, ReadsSevenBitJisAsJapanese) {
    const auto jis = Encode("切符", "ISO-2022-JP");
    // ISO-2022-JP uses only seven-bit bytes and marks Japanese with escape sequences, so the
    // encoding has to be named for the bytes to be read as Japanese.
    EXPECT_EQ(PublicMethod::ConvertEncoding(std::string(jis.begin(), jis.end()), "ISO-2022-JP"), "切符");
    EXPECT_EQ(PublicMethod::ConvertEncoding("plain", "NO-SUCH-ENCODING"), "");
}

}  // namespace
}  // namespace vn
