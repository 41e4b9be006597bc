/*
 * Checks the small helpers for time text, XML values, colours, angles, string slices and 2D
 * aiming. Most are pure functions compared with fixed results, several of them through tables. The
 * XML readers share one cleaning step that strips white space before a value is parsed or split.
 */
#include "game/util/MyExtention.h"

#include <gtest/gtest.h>

#include "game/util/WidgetExtention.h"

namespace vn {
namespace {

struct TimeCase {
    double seconds;
    std::string minutes, full;
};

class CountToTimeTest : public ::testing::TestWithParam<TimeCase> {};

// Fractions of a second are cut, not rounded: 125.7 becomes 125, which is 2 * 60 + 5. The short
// form has no hours and lets the minutes pass 59, so 3725 gives 62:05 there and 01:02:05 in the
// full form.
TEST_P(CountToTimeTest, WholeSecondsWithTwoDigits) {
    EXPECT_EQ(MyExtention::CountToMinutesTime(GetParam().seconds), GetParam().minutes);
    EXPECT_EQ(MyExtention::CountToTime(GetParam().seconds), GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(Table, CountToTimeTest,
                         ::testing::Values(TimeCase{0, "00:00", "00:00:00"},
                                           TimeCase{59.99, "00:59", "00:00:59"},
                                           TimeCase{125.7, "02:05", "00:02:05"},
                                           TimeCase{3725, "62:05", "01:02:05"}));

TEST(XMLReplace, DropsLineFeedsSpacesIdeographicSpacesAndTabs) {
    EXPECT_EQ(MyExtention::XMLReplace("\n  1,\t2　, 3 \n"), "1,2,3");
}

TEST(XmlParse, ReadsCleanedNodeText) {
    std::optional<XmlDocument> parsed = XmlDocument::Parse(
        "<root><ad><count>\n  12 </count><rate>0.5</rate><name>駅　の 広告</name>"
        "<list>1, 2,x</list><bad>abc</bad></ad></root>");
    ASSERT_TRUE(parsed);
    const XmlDocument& doc = *parsed;
    EXPECT_EQ(MyExtention::IntParse(doc, "/root/ad/count"), 12);
    EXPECT_FLOAT_EQ(MyExtention::SingleParse(doc, "/root/ad/rate"), 0.5f);
    EXPECT_EQ(MyExtention::StringParse(doc, "/root/ad/name"), "駅の広告");
    // Text that is not a number reads as 0, both alone and as a list entry.
    EXPECT_EQ(MyExtention::IntParse(doc, "/root/ad/bad"), 0);
    EXPECT_EQ(MyExtention::IntParses(doc, "/root/ad/list"), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(MyExtention::StringParses(doc, "/root/ad/list"), (std::vector<std::string>{"1", "2", "x"}));
    EXPECT_EQ(MyExtention::StringParse(doc, "/root/none"), "");
    // A malformed path gives the same empty text as a node that does not exist, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(MyExtention::StringParse(doc, "/root/[["), "");
}

TEST(Colours, HexFormsAndBack) {
    const Color c{1, 0.5f, 0, 1};
    // 0.5 * 255 is 127.5, which is cut to 127, or 7F. Rounding would give 80.
    EXPECT_EQ(MyExtention::ToColorCode(c), "FF7F00");
    EXPECT_EQ(MyExtention::ColorToUInt(c), "#FF7F00");
    EXPECT_EQ(MyExtention::UIntToColor(0xFF8000), Color::FromHex(0xFF8000, 1));
}

struct RangeCase {
    float angle, centre, range;
    bool inside;
};

class RotationRangeTest : public ::testing::TestWithParam<RangeCase> {};

// The range reaches to both sides of the centre, but its limits stop at 0 and 180. A centre of 5
// with a range of 10 therefore covers 0 to 15 and refuses -1, and a centre of 175 ends at 180
// instead of 185.
TEST_P(RotationRangeTest, LimitsAreClampedToHalfATurn) {
    const auto& c = GetParam();
    EXPECT_EQ(MyExtention::RotationRange(c.angle, c.centre, c.range), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Table, RotationRangeTest,
                         ::testing::Values(RangeCase{90, 90, 10, true}, RangeCase{101, 90, 10, false},
                                           RangeCase{0, 5, 10, true}, RangeCase{-1, 5, 10, false},
                                           RangeCase{180, 175, 10, true}, RangeCase{181, 175, 10, false}));

TEST(Slice, CountsCharactersNotBytes) {
    // The first two characters are dropped. Each of them takes three bytes in UTF-8, so counting
    // bytes would cut inside a character.
    EXPECT_EQ(MyExtention::Slice("ヴァルネロ", 2), "ルネロ");
    EXPECT_EQ(MyExtention::Slice("abc", 5), "");
}

TEST(LookAt2D, TurnsRightOrUpTowardTheTarget) {
    GameObject parent("parent");
    GameObject* child = parent.CreateChild("child");
    // The parent's turn shows that the child is aimed in world space. Setting 90 as the local
    // angle would give 120 here.
    parent.transform.SetLocalEuler({0, 0, 30});
    MyExtention::LookAt2D(child->transform, {0, 10, 0}, {1, 0, 0});
    EXPECT_NEAR(child->transform.WorldEuler().z, 90, 1e-3);
    MyExtention::LookAt2D(child->transform, {0, 10, 0}, {0, 1, 0});
    EXPECT_NEAR(child->transform.WorldEuler().z, 0, 1e-3);
}

}  // namespace
}  // namespace vn
