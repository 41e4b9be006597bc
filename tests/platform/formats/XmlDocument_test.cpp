/*
 * Checks parsing XML from text and reading it by XPath, either as the text of the first match or
 * as elements with their attributes and text. Malformed text, a bad path and too deep nesting give
 * no value and fill the error string.
 */
#include "platform/formats/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace vn {
namespace {

TEST(XmlDocument, SelectsTheFirstNodesTextByXPath) {
    const auto doc = XmlDocument::Parse(
        "<ads><ad id='1'><name>駅の広告</name></ad><ad id='2'><name>二</name></ad>"
        "<empty/></ads>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->SelectText("/ads/ad/name"), "駅の広告");
    EXPECT_EQ(doc->SelectText("/ads/ad[@id='2']/name"), "二");
    EXPECT_EQ(doc->SelectText("/ads/empty"), "");
    // No match gives an empty string just like an empty element does; a missing value is kept for
    // a path that can't be evaluated, as the next test shows.
    EXPECT_EQ(doc->SelectText("/ads/none"), "");
}

TEST(XmlDocument, BadTextAndBadPathsAreRefusedSayingWhy) {
    std::string error;
    // The inner ad is never closed, so the end tag doesn't match.
    EXPECT_FALSE(XmlDocument::Parse("<ads><ad></ads>", &error));
    EXPECT_NE(error.find("offset"), std::string::npos) << error;
    const auto doc = XmlDocument::Parse("<ads/>");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->SelectText("/ads/[[", &error));
    EXPECT_FALSE(error.empty());
}

TEST(XmlDocument, SelectedElementsCarryTheirAttributesAndAllTheTextInsideInDocumentOrder) {
    const auto doc = XmlDocument::Parse("<p class='a'>one <b>two <i>three</i></b><![CDATA[ four]]> five</p>");
    ASSERT_TRUE(doc);
    const auto elements = doc->SelectElements("/p");
    ASSERT_TRUE(elements);
    ASSERT_EQ(elements->size(), 1u);
    EXPECT_EQ(elements->front().attributes.at("class"), "a");
    // Text of nested elements and of the CDATA section is joined as it stands, spaces included.
    EXPECT_EQ(elements->front().text, "one two three four five");
}

// Reading such a document overflowed the stack, and a page of nested links took minutes.
TEST(XmlDocument, ADocumentNestedDeeperThanAnyPageIsRefusedInsteadOfOverflowing) {
    const auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<a>";
        text += "deep";
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    // 256 levels is the deepest that is accepted, and one more is refused.
    const auto deepest = XmlDocument::Parse(nested(256));
    ASSERT_TRUE(deepest);
    EXPECT_EQ(deepest->SelectElements("/a")->front().text, "deep");
    std::string error;
    // 257 pins the exact limit; 200000 shows that extreme depth gets the same plain error.
    for (int depth : {257, 200000}) {
        EXPECT_FALSE(XmlDocument::Parse(nested(depth), &error)) << depth;
        EXPECT_EQ(error, "elements nested deeper than 256 levels");
    }
}

}  // namespace
}  // namespace vn
