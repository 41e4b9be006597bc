/*
 * Checks how colour tags in label text turn into coloured glyphs. Each table row goes through
 * ParseMarkup, then Runs folds the glyphs into stretches of equal colour and alpha, which are
 * compared with the expected ones. Two further tests cover the text and count a Label reports, and
 * input that is not valid UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/LabelMarkup.h"

namespace vn::test {
namespace {

struct Run {
    std::string text;
    unsigned rgb;
    // Table rows that leave this out expect full opacity, as a six-digit tag gives.
    float alpha = 1;
};

// Consecutive glyphs of one colour, as a label draws them.
std::vector<Run> Runs(const std::vector<MarkupGlyph>& glyphs) {
    std::vector<Run> runs;
    for (const MarkupGlyph& g : glyphs) {
        // Adding 0.5 before the cast rounds to the nearest byte, so a channel stored as a float
        // just under its value, say 169.99, still reads as 170.
        const unsigned rgb = unsigned(g.color.r * 255 + 0.5f) << 16 | unsigned(g.color.g * 255 + 0.5f) << 8 |
                             unsigned(g.color.b * 255 + 0.5f);
        // Alpha is compared exactly, so two glyphs share a run only if their tags gave the same
        // value.
        if (runs.empty() || runs.back().rgb != rgb || runs.back().alpha != g.color.a)
            runs.push_back({"", rgb, g.color.a});
        runs.back().text += g.utf8;
    }
    return runs;
}

struct MarkupCase {
    const char* name;
    std::string text;
    std::vector<Run> runs;
};

class Markup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(Markup, ParsesIntoColouredRuns) {
    const MarkupCase& c = GetParam();
    const auto runs = Runs(ParseMarkup(c.text));
    // Stops here on a wrong count, since the loop below indexes both lists with one index.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << "run " << i;
        EXPECT_EQ(runs[i].rgb, c.runs[i].rgb) << "run " << i << " of \"" << runs[i].text << "\"";
        EXPECT_NEAR(runs[i].alpha, c.runs[i].alpha, 1e-3) << "run " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Markup,
    ::testing::Values(MarkupCase{"Plain", "鍵を拾った", {{"鍵を拾った", 0xffffff}}},
                      MarkupCase{"OneColour", "[ff0000]赤[-]と白", {{"赤", 0xff0000}, {"と白", 0xffffff}}},
                      MarkupCase{"NestedPopsToOuter",
                                 "[00ff00]緑[0000ff]青[-]緑[-]白",
                                 {{"緑", 0x00ff00}, {"青", 0x0000ff}, {"緑", 0x00ff00}, {"白", 0xffffff}}},
                      MarkupCase{"UpperCaseHex", "[FFAA00]橙", {{"橙", 0xffaa00}}},
                      MarkupCase{"WithAlpha", "[ff000080]半[-]", {{"半", 0xff0000, 128 / 255.f}}},
                      MarkupCase{"UnclosedBracketIsText", "[ff0000 まだ", {{"[ff0000 まだ", 0xffffff}}},
                      MarkupCase{"InvalidHexIsText", "[gg0000]x[12345]y", {{"[gg0000]x[12345]y", 0xffffff}}},
                      MarkupCase{"BracketsAroundAWordAreText", "[注意] 足元", {{"[注意] 足元", 0xffffff}}},
                      MarkupCase{"StrayPopIsDropped", "a[-]b", {{"ab", 0xffffff}}},
                      MarkupCase{"OpenTagRunsToTheEnd", "[0000ff]ずっと青", {{"ずっと青", 0x0000ff}}},
                      MarkupCase{"BreaksTakeTheColour", "[ff0000]一\n二\\n三", {{"一\n二\n三", 0xff0000}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Markup, LabelReportsVisibleTextAndCodePointCount) {
    Label label;
    label.text = "[ff0000]扉[-]が開いた\\n[00ff00ff]やった[-]!";
    EXPECT_EQ(label.VisibleText(), "扉が開いた\nやった!");
    // 5 characters of "扉が開いた" and 4 of "やった!" make 9.
    EXPECT_EQ(label.CharacterCount(), 9) << "code points, not bytes; the break is not counted";
    label.SetText("[zz]");
    EXPECT_EQ(label.VisibleText(), "[zz]");
    EXPECT_EQ(label.CharacterCount(), 4);
}

TEST(Markup, MalformedUtf8StillAdvancesOneByteAtATime) {
    // Neither the lead byte 0xe3 nor the stray 0x81 forms a character, so each becomes a glyph of
    // its own: a, two broken bytes and b make 4.
    const std::string broken = std::string("a") + char(0xe3) + char(0x81) + "b";  // a cut-off "あ"
    const auto glyphs = ParseMarkup(broken);
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[3].utf8, "b");
}

}  // namespace
}  // namespace vn::test
