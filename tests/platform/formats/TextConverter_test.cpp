/*
 * Checks conversion of byte strings between encodings given by name. A success gives the converted
 * bytes; a refusal gives no value and puts the reason in the optional error string.
 */
#include "platform/formats/TextConverter.h"

#include <gtest/gtest.h>

#include <string>

namespace vn {
namespace {

struct Conversion {
    const char* from;
    const char* to;
    // Strings with a length, not C strings: UTF-16BE text for "A" starts with a zero byte, which
    // would end a C string at once.
    std::string in, out;
};

TEST(TextConverter, ConvertsBetweenNamedEncodings) {
    const Conversion cases[] = {
        {"UTF-8", "UTF-16BE", "A駅", std::string("\x00\x41\x99\xC5", 4)},
        {"UTF-16BE", "UTF-8", std::string("\x00\x41\x99\xC5", 4), "A駅"},
        {"UTF-8", "SHIFT_JIS", "切符", "\x90\xD8\x95\x84"},
        {"EUC-JP", "UTF-8", "\xC0\xDA\xC9\xE4", "切符"},
        // A stateful encoding ends back in ASCII: the closing escape is written too.
        {"UTF-8", "ISO-2022-JP", "切符", "\x1B$B@ZId\x1B(B"},
        {"UTF-8", "UTF-8", "", ""},
    };
    for (const Conversion& c : cases) {
        std::string error;
        EXPECT_EQ(TextConverter::Convert(c.in, c.from, c.to, &error), c.out)
            << c.from << " → " << c.to << error;
    }
}

TEST(TextConverter, LongTextGrowsTheOutputAsNeeded) {
    std::string text;
    // Each "駅a" is 4 bytes in UTF-8 but 9 in ISO-2022-JP, with an escape into and out of the
    // two-byte set: 8000 bytes in, 18000 out.
    for (int i = 0; i < 2000; ++i) text += "駅a";
    const auto jis = TextConverter::Convert(text, "UTF-8", "ISO-2022-JP");
    ASSERT_TRUE(jis);
    EXPECT_EQ(TextConverter::Convert(*jis, "ISO-2022-JP", "UTF-8"), text);
}

TEST(TextConverter, RefusesUnknownEncodingsAndInvalidBytesSayingWhy) {
    std::string error;
    EXPECT_FALSE(TextConverter::Convert("plain", "NO-SUCH-ENCODING", "UTF-8", &error));
    EXPECT_NE(error.find("NO-SUCH-ENCODING"), std::string::npos) << error;
    EXPECT_FALSE(TextConverter::Convert("a\xFF", "UTF-8", "UTF-16BE", &error));
    EXPECT_NE(error.find("not valid UTF-8"), std::string::npos) << error;
    // These are the first two of the three bytes of 駅.
    EXPECT_FALSE(TextConverter::Convert("\xE9\xA7", "UTF-8", "UTF-16BE", &error)) << "cut off mid-character";
}

}  // namespace
}  // namespace vn
