/*
 * Checks percent-encoding and the query strings built from it.
 */
#include "platform/net/Url.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

// Encoding goes byte by byte: 日 is E6 97 A5 in UTF-8 and gives three escapes. The explicit length
// keeps the NUL in the last text.
TEST(UrlEncode, EncodesAllButUnreservedCharacters) {
    const struct {
        std::string text;
        std::string encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a=1&b=2?#", "a%3D1%26b%3D2%3F%23"},
        {"+/%", "%2B%2F%25"},
        {"日本", "%E6%97%A5%E6%9C%AC"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(UrlEncode(c.text), c.encoded);
    }
}

TEST(BuildQuery, JoinsEncodedPairsInOrder) {
    EXPECT_EQ(BuildQuery({}), "");
    EXPECT_EQ(BuildQuery({{"sheet", "HINT"}}), "sheet=HINT");
    // b stays before a: pairs are not sorted.
    EXPECT_EQ(BuildQuery({{"b", "x y"}, {"a", ""}, {"名前", "a&b=c"}}),
              "b=x%20y&a=&%E5%90%8D%E5%89%8D=a%26b%3Dc");
}

}  // namespace
}  // namespace vn
