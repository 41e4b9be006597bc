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
    EXPECT_EQ(doc->SelectText("/ads/none"), "");
}

TEST(XmlDocument, BadTextAndBadPathsAreRefusedSayingWhy) {
    std::string error;
    EXPECT_FALSE(XmlDocument::Parse("<ads><ad></ads>", &error));
    EXPECT_NE(error.find("offset"), std::string::npos) << error;
    const auto doc = XmlDocument::Parse("<ads/>");
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->SelectText("/ads/[[", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vn
