// Tag expansion and line splitting: what the typing works from.
#include <gtest/gtest.h>

#include "game/story/UI_Text.h"

namespace vn {
namespace {

// One line with its tags, and what the expansion must make of it.
struct RebuildCase {
    const char* what;
    std::string text;
    // Each tag is a target and a code. The target is a word, or a word and its passage parted by a
    // slash.
    std::vector<TextTag> tags;
    // True when the line is shown at once instead of being typed.
    bool skip;
    std::string expanded;
    // The plain code left in text_gimmic, or empty when no tag carries one.
    std::string gimmic;
};

// Needs no engine fixture, as the expansion works on nothing but the line and the skip flag.
class TextRebuildTest : public ::testing::TestWithParam<RebuildCase> {};

// Words are looked for in the authored text and never in codes already inserted. With "[ffd45a]"
// put around 3, a later tag for 5 must not hit the 5 inside that code, and fourteen equal tags on
// one word decorate it once. Two tags on the same word nest with the earlier one outside. A later
// tag that only partly overlaps an earlier one is dropped, as い鍵 is after 赤い.
TEST_P(TextRebuildTest, ExpandsTheTags) {
    const RebuildCase& c = GetParam();
    // A fresh object for each case, so no gimmick is carried over from the case before.
    UI_Text text;
    TextParameter line;
    line.character = SelectCharacter::System;
    line.text = c.text;
    line.tags = c.tags;
    EXPECT_EQ(text.TextRebuild(line, c.skip), c.expanded) << c.what;
    // Read after the call above, which sets it as a side effect beside the returned text.
    EXPECT_EQ(text.text_gimmic, c.gimmic) << c.what;
}

// A code in brackets goes into the text: a colour is closed by "[-]" and a typing speed by "[/w]".
// A code without brackets leaves the text alone and becomes the gimmick. In the first case the
// target 赤/赤いほう passes over the 赤 of 赤い切符 and colours only the one that begins 赤いほう. A skip drops
// the speeds, which mean nothing without typing, but keeps colours and the gimmick. A target that
// is empty or not found changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextRebuildTest,
    ::testing::Values(RebuildCase{"a colour with a context colours the word only inside it",
                                  "赤い切符と青い切符。赤いほうが正解だ。",
                                  {{"赤/赤いほう", "[d2453b]"}},
                                  false,
                                  "赤い切符と青い切符。[d2453b]赤[-]いほうが正解だ。",
                                  ""},
                      RebuildCase{"a colour without a context colours every occurrence",
                                  "鍵と鍵",
                                  {{"鍵", "[ffd45a]"}},
                                  false,
                                  "[ffd45a]鍵[-]と[ffd45a]鍵[-]",
                                  ""},
                      RebuildCase{"a typing speed wraps the word",
                                  "でも、ヴァルネロのかけら",
                                  {{"ヴァルネロ", "[w0.2]"}},
                                  false,
                                  "でも、[w0.2]ヴァルネロ[/w]のかけら",
                                  ""},
                      RebuildCase{"a skip drops the typing speed",
                                  "でも、ヴァルネロのかけら",
                                  {{"ヴァルネロ", "[w0.2]"}},
                                  true,
                                  "でも、ヴァルネロのかけら",
                                  ""},
                      RebuildCase{"a skip keeps the colours",
                                  "鍵と鍵",
                                  {{"鍵", "[ffd45a]"}},
                                  true,
                                  "[ffd45a]鍵[-]と[ffd45a]鍵[-]",
                                  ""},
                      RebuildCase{"a plain code decorates nothing and is the gimmick",
                                  "床のタイル",
                                  {{"タイル", "Line"}},
                                  false,
                                  "床のタイル",
                                  "Line"},
                      RebuildCase{"a skip sets the gimmick again",
                                  "床のタイル",
                                  {{"タイル", "get_passcase"}},
                                  true,
                                  "床のタイル",
                                  "get_passcase"},
                      RebuildCase{"tags apply in order",
                                  "赤い鍵と青い鍵",
                                  {{"赤い", "[d2453b]"}, {"青い", "[2f6f8f]"}},
                                  false,
                                  "[d2453b]赤い[-]鍵と[2f6f8f]青い[-]鍵",
                                  ""},
                      RebuildCase{"a word missing from its context changes nothing",
                                  "赤いほう",
                                  {{"青/赤いほう", "[d2453b]"}},
                                  false,
                                  "赤いほう",
                                  ""},
                      RebuildCase{"a tag without a word is passed over",
                                  "赤いほう",
                                  {{"", "[d2453b]"}, {"/赤", "[d2453b]"}},
                                  false,
                                  "赤いほう",
                                  ""}));

// Tags used to be applied one after another to each other's output.
INSTANTIATE_TEST_SUITE_P(
    TagsWorkOnTheAuthoredLineOnly, TextRebuildTest,
    ::testing::Values(RebuildCase{"a second tag's word inside the first tag's code stays out of it",
                                  "「3」と「5」",
                                  {{"3", "[ffd45a]"}, {"5", "[ffd45a]"}},
                                  false,
                                  "「[ffd45a]3[-]」と「[ffd45a]5[-]」",
                                  ""},
                      RebuildCase{"repeated tags whose code holds the word decorate it once", "a",
                                  std::vector<TextTag>(14, TextTag{"a", "[aaaaaa]"}), false, "[aaaaaa]a[-]",
                                  ""},
                      RebuildCase{"a colour and a speed on one word nest, the first tag outside",
                                  "でも、ヴァルネロ",
                                  {{"ヴァルネロ", "[ffd45a]"}, {"ヴァルネロ", "[w0.2]"}},
                                  false,
                                  "でも、[ffd45a][w0.2]ヴァルネロ[/w][-]",
                                  ""},
                      RebuildCase{"a tag crossing an earlier one is left out",
                                  "赤い鍵",
                                  {{"赤い", "[d2453b]"}, {"い鍵", "[ffd45a]"}},
                                  false,
                                  "[d2453b]赤い[-]鍵",
                                  ""},
                      RebuildCase{"the lock line colours the key only where it is locked",
                                  "鍵がかかっている。\nどこかに鍵はないかな。",
                                  {{"鍵/鍵がかかって", "[ffd45a]"}},
                                  false,
                                  "[ffd45a]鍵[-]がかかっている。\nどこかに鍵はないかな。",
                                  ""}));

// A text and the parts it must be cut into, in order, without the line feeds.
struct SplitCase {
    std::string text;
    std::vector<std::string> parts;
};

// Tests a static function, so no UI_Text object is made.
class TextLineSplitTest : public ::testing::TestWithParam<SplitCase> {};

// The whole lists are compared, so a lost or additional empty part fails as surely as a wrong one.
TEST_P(TextLineSplitTest, CutsAtLineFeedsKeepingTheLastPart) {
    EXPECT_EQ(UI_Text::TextLineSplit(GetParam().text), GetParam().parts);
}

// There is one part more than there are line feeds. A text ending in a line feed gives an empty
// last part, two line feeds alone give three empty parts, and an empty text gives one empty part
// and not an empty list, so the first part can be read in each of these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLineSplitTest,
    ::testing::Values(SplitCase{"やっと来たね。\nあと少し。", {"やっと来たね。", "あと少し。"}},
                      SplitCase{"一行だけ", {"一行だけ"}}, SplitCase{"終わりに改行\n", {"終わりに改行", ""}},
                      SplitCase{"", {""}}, SplitCase{"\n\n", {"", "", ""}}));

}  // namespace
}  // namespace vn
