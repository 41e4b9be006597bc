/*
 * Checks how XMLExtension turns the text at a path into strings, numbers and lists. Each test
 * parses a small document in memory and compares the results, among them the fallbacks for missing
 * or malformed values and the error for a path that cannot be read.
 */
#include "game/ads/XMLExtension.h"

#include <gtest/gtest.h>

namespace vn {
namespace {

XmlDocument Document(const char* text) {
    std::optional<XmlDocument> doc = XmlDocument::Parse(text);
    EXPECT_TRUE(doc);
    return std::move(*doc);
}

TEST(XMLExtension, ReadsTheFirstElementStrippedAndTyped) {
    const XmlDocument doc = Document(
        "<settings><rate> 1 2 </rate><rate>7</rate><ratio>0.25</ratio><word>a b\tc\n\u3000d</word>"
        "<list>1, 2,x ,4</list><bad>12ab</bad></settings>");
    EXPECT_EQ(XMLExtension::StringParse(doc, "settings/word"), "abcd");
    // Two rate elements match and the first wins. Its inner space is dropped, so " 1 2 " becomes
    // 12.
    EXPECT_EQ(XMLExtension::IntParse(doc, "settings/rate"), 12);
    EXPECT_FLOAT_EQ(XMLExtension::SingleParse(doc, "settings/ratio"), 0.25f);
    EXPECT_DOUBLE_EQ(XMLExtension::DecimalParse(doc, "settings/ratio"), 0.25);
    // Digits followed by letters do not give a partial 12; the whole value falls back to 0.
    EXPECT_EQ(XMLExtension::IntParse(doc, "settings/bad"), 0);
    EXPECT_EQ(XMLExtension::StringParse(doc, "settings/missing"), "");
    EXPECT_EQ(XMLExtension::StringParses(doc, "settings/list"),
              (std::vector<std::string>{"1", "2", "x", "4"}));
    // The entry x keeps its place as 0, so the list stays in step with the one from
    // StringParses().
    EXPECT_EQ(XMLExtension::IntParses(doc, "settings/list"), (std::vector<int>{1, 2, 0, 4}));
}

TEST(XMLExtension, APathThatCannotBeReadIsALoadErrorNamingIt) {
    const XmlDocument doc = Document("<settings/>");
    try {
        XMLExtension::StringParse(doc, "settings/[");
        FAIL() << "no error";
    } catch (const XmlLoadError& e) {
        // rfind() with position 0 matches only at the start, so this asks for a message that
        // begins with the path.
        EXPECT_EQ(std::string(e.what()).rfind("settings/[ Load Exception", 0), 0u) << e.what();
    }
}

TEST(XMLExtension, ContainsAndBuilds) {
    EXPECT_TRUE(XMLExtension::MultipleContains("adon", {"x", "do"}));
    EXPECT_FALSE(XMLExtension::MultipleContains("adon", {"x", "y"}));
    EXPECT_EQ(XMLExtension::StringBuild("a", 1, '-', 2.5), "a1-2.5");
}

}  // namespace
}  // namespace vn
