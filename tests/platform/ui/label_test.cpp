/*
 * Checks how a Label breaks, measures, places and reveals its text. Layout tests ask the label for
 * its lines or size directly; drawing tests render through a RecordingBackend and look at the
 * recorded quads, each paired with the text of its texture. Expected sizes are measured with the
 * same backend, in units of one full-width character, so they hold whatever the font's exact
 * metrics are.
 */
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RecordingBackend.h"
#include "UiFixture.h"
#include "platform/ui/Panel.h"

namespace vn::test {
namespace {

// Labels laid out and drawn with the real CJK font through a backend that does no pixel work.
class LabelTest : public UiTest {
  protected:
    // The recorder keeps a reference to the real backend, so real must be declared first: it is
    // then built earlier and destroyed later.
    LabelTest() : real(CreateOffscreenRenderer(false)), backend(*real) {}

    Label* MakeLabel(const std::string& text, Vec3 position = {360, 640, 0}) {
        Label* label = Make("Label", position)->AddComponent<Label>();
        label->text = text;
        return label;
    }
    // The 32 has to match the labels' font size, which MakeLabel leaves at its default.
    float Em() { return backend.MeasureText("あ", 32).width; }
    // Returns a copy, so a test can keep one frame's quads while it renders the next; the recorder
    // empties its own list when a frame begins.
    std::vector<RecordingBackend::Drawn> Draw() {
        ui.Render(scenes, backend, {0, 0, 0, 1});
        return backend.drawn;
    }

    std::unique_ptr<RenderBackend> real;
    RecordingBackend backend;
    UiRenderer ui;
};

struct WrapCase {
    const char* name;
    std::string text;
    float width_in_em;  // 0: no wrapping
    std::vector<std::string> lines;
};

class LabelWrap : public LabelTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LabelWrap, BreaksLinesWithinTheWidth) {
    const WrapCase& c = GetParam();
    Label* label = MakeLabel(c.text);
    // Only the width limits the text. A width of 0 turns wrapping off, and the height of 0 cuts
    // nothing.
    label->size = {c.width_in_em * Em(), 0};
    EXPECT_EQ(label->Lines(backend), c.lines);
}

// In BetweenPhrases six of the ten characters fit in 6.5 em and the rest go below. In the closing
// punctuation case five characters would fit in 5.5 em, but the full stop would then start the
// next line, so the whole four-character phrase moves down. ExactFitStaysOnOneLine needs a line as
// wide as its limit to count as fitting.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelWrap,
    ::testing::Values(
        WrapCase{"BetweenPhrases", "ほうきを手に入れた。", 6.5f, {"ほうきを手に", "入れた。"}},
        WrapCase{"NoWidthNoWrap", "ほうきを手に入れた。", 0, {"ほうきを手に入れた。"}},
        WrapCase{"ExactFitStaysOnOneLine", "あいう", 3, {"あいう"}},
        WrapCase{"ClosingPunctuationNeverStartsALine",
                 "箱を開けた。中は空だ。",
                 5.5f,
                 {"箱を", "開けた。", "中は空だ。"}},
        WrapCase{"APhraseWiderThanTheLineIsCutBetweenWords", "最終列車まで", 3.5f, {"最終", "列車", "まで"}},
        WrapCase{"AWordWiderThanTheLineIsCutWhereTheWidthEnds", "ヴァルネロ", 3.5f, {"ヴァル", "ネロ"}},
        WrapCase{"AtASpaceWhichNeitherLineKeeps", "Night train", 3.f, {"Night", "train"}},
        WrapCase{"ExplicitBreaksFirst", "一\n二三四五", 3.5f, {"一", "二三四", "五"}},
        WrapCase{"AuthoredBackslashN", "一\\n二", 0, {"一", "二"}},
        WrapCase{"MarkupTakesNoWidth", "[ff0000]ほうきを[-]手に入れた。", 6.5f, {"ほうきを手に", "入れた。"}},
        WrapCase{"TrailingBreakLeavesAnEmptyLine", "あ\n", 0, {"あ", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

// Item and hint texts as the game shows them, in frames of every width from 8 to 18 characters.
struct WholeWordCase {
    std::string text;
    std::vector<std::string> words;  // each stays on one line
};

class LabelPhrases : public LabelTest, public ::testing::WithParamInterface<WholeWordCase> {};

// A word cut by a line break is found in neither line, so searching each line for the whole word
// detects the split. Trying eleven widths moves the breaks through the text, so each word meets
// many possible cuts.
TEST_P(LabelPhrases, WordsAreNeverSplitAndNoLineBreaksTheKinsokuRules) {
    // Closing marks, the long vowel sign and small kana, none of which may begin a line.
    const std::vector<std::string> no_start = {"。", "、", "」", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
                                               "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ",
                                               "ッ", "ャ", "ュ", "ョ", "！", "？", "…"};
    Label* label = MakeLabel(GetParam().text);
    for (int width = 8; width <= 18; ++width) {
        // The extra unit keeps rounding from pushing out a character that just fits.
        label->size = {float(width) * Em() + 1, 0};
        const std::vector<std::string> lines = label->Lines(backend);
        SCOPED_TRACE(::testing::PrintToString(lines));
        EXPECT_LE(label->PrintedSize(backend).x, label->size.x) << "inside the frame's margins";
        for (const std::string& word : GetParam().words) {
            bool whole = false;
            for (const std::string& line : lines) whole = whole || line.find(word) != std::string::npos;
            EXPECT_TRUE(whole) << word << " at " << width;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_FALSE(lines[i].empty());
            // rfind with position 0 looks only at the start of the line, so it returns 0 exactly
            // when the line begins with the mark. Comparing bytes works because both sides are
            // whole UTF-8 characters.
            for (const std::string& mark : no_start)
                EXPECT_NE(lines[i].rfind(mark, 0), 0u) << "line " << i << " starts with " << mark;
            EXPECT_FALSE(lines[i].ends_with("「")) << "line " << i;
        }
    }
}

// No listed word is longer than six characters, so each fits even the narrowest frame of 8.
INSTANTIATE_TEST_SUITE_P(
    GameTexts, LabelPhrases,
    ::testing::Values(
        WholeWordCase{"紙切れ。破れた紙に模様の一部が描いてある。", {"描いてある", "紙切れ。", "模様の"}},
        WholeWordCase{"小さな木の箱。ふたをタップすると開きそうだ。", {"開きそうだ。", "タップ"}},
        WholeWordCase{"床、いす、カバン……気になるものはタップして近くで見てみよう。持ち物は、選んでから"
                      "使いたい場所をタップ。",
                      {"持ち物は、", "カバン……", "見てみよう。"}},
        WholeWordCase{"待合室のベンチの下の紙切れは、手では届かない。何か道具を使おう。",
                      {"ベンチの", "使おう。"}},
        WholeWordCase{"ほうきを選んで、ベンチの下の紙切れをタップしよう。", {"ベンチの", "タップ"}},
        WholeWordCase{"工具箱の中のはずなんだけど。落としちゃったみたい。", {"はず", "落とし", "ちゃった"}},
        WholeWordCase{"切符売り場の緑の缶には番号の鍵がかかっている。", {"かかって", "切符売り場の"}},
        WholeWordCase{"つまみを左から「下・右・左・右」に合わせる。「407」。クルック―。ブブー。",
                      {"合わせる。", "ブブー。"}}));

// Spacing goes between characters and between lines, not after the last: three characters have two
// gaps of 4, and two lines have one gap of 10. Empty text measures zero in both directions, not
// one line high.
TEST_F(LabelTest, PrintedSizeCountsLinesSpacingAndWidestLine) {
    Label* label = MakeLabel("あいう\nあ");
    label->spacing_x = 4;
    label->spacing_y = 10;
    const float line = backend.MeasureText("あ", 32).height;
    const Vec2 printed = label->PrintedSize(backend);
    EXPECT_FLOAT_EQ(printed.x, 3 * Em() + 2 * 4);
    EXPECT_FLOAT_EQ(printed.y, 2 * line + 10);
    EXPECT_EQ(label->RectSize(), printed) << "a label without a size takes its text's";
    label->text.clear();
    EXPECT_EQ(label->PrintedSize(backend), (Vec2{0, 0}));
}

TEST_F(LabelTest, MaxCharactersShowsTheFirstCodePointsAcrossRunsAndLines) {
    Label* label = MakeLabel("[ff0000]あい[-]うえ\nおか");
    // Three characters are the whole first run and one of the second; the third run isn't drawn at
    // all. Colour tags don't count.
    label->max_characters = 3;
    auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "あい");
    EXPECT_TRUE(Near(drawn[0].quad.color, {1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(drawn[0].quad.uv.w, 1);
    // The cut run is drawn whole and shown up to its first character.
    EXPECT_EQ(drawn[1].text, "うえ");
    EXPECT_TRUE(Near(drawn[1].quad.color, {1, 1, 1, 1}));
    const float shown = backend.MeasureText("う", 32).width;
    // The quad and its part of the texture shrink by the same share, so the character shown is cut
    // off and not squeezed.
    EXPECT_FLOAT_EQ(drawn[1].quad.dst.w, shown);
    EXPECT_FLOAT_EQ(drawn[1].quad.uv.w, shown / backend.MeasureText("うえ", 32).width);

    label->max_characters = 5;
    drawn = Draw();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].text, "おか") << "the line break is not a character";
    EXPECT_FLOAT_EQ(drawn[2].quad.dst.w, backend.MeasureText("お", 32).width);

    // Zero hides everything, while -1 means no limit.
    label->max_characters = 0;
    EXPECT_TRUE(Draw().empty());
    label->max_characters = -1;
    drawn = Draw();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_FLOAT_EQ(drawn[2].quad.uv.w, 1);
}

// Typing rendered a new texture of the whole line for every character shown.
TEST_F(LabelTest, TypingALineRevealsOneTextureInsteadOfMakingOneACharacter) {
    Label* label = MakeLabel("ストーブの火が小さく揺れている。");
    label->size = {6 * Em(), 0};
    // Taken before any limit is set, so these are the line breaks of the full text.
    const std::vector<std::string> lines = label->Lines(backend);
    ASSERT_GT(lines.size(), 1u);
    std::set<std::string> texts;
    for (int typed = 1; typed <= label->CharacterCount(); ++typed) {
        label->max_characters = typed;
        for (const auto& d : Draw()) texts.insert(d.text);
    }
    // A texture made for a half-typed line would add its shorter text to the set, and a line never
    // drawn would be absent from it.
    EXPECT_EQ(texts, std::set<std::string>(lines.begin(), lines.end()))
        << "the same line breaks as the whole text, one texture a line";
}

// The tag ends in an alpha byte, 80 in hex or 128 of 255. The first run is the tag's colour times
// the label's, so green is 1 * 0.5, and its alpha is 128 / 255 times the panel's 0.5. After the
// closing tag only the label colour and panel alpha remain.
TEST_F(LabelTest, RunsTakeTheLabelColourAndPanelAlpha) {
    GameObject* group = Make("Group");
    group->AddComponent<Panel>()->alpha = 0.5f;
    Label* label = Make("Label", {100, 100, 0}, group)->AddComponent<Label>();
    label->text = "[00ff0080]緑[-]白";
    label->color = {1, 0.5f, 1, 1};
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(Near(drawn[0].quad.color, {0, 0.5f, 0, 0.5f * 128 / 255.f}));
    EXPECT_TRUE(Near(drawn[1].quad.color, {1, 0.5f, 1, 0.5f}));
}

struct PlaceCase {
    const char* name;
    LabelAlignment alignment;
    Vec2 pivot;
    float want_left_in_box;  // x of the line, in em from the box's left edge (box 4 em wide)
    bool top;                // the line sits at the top of the 3-line-high box (else the bottom)
};

class LabelPlacement : public LabelTest, public ::testing::WithParamInterface<PlaceCase> {};

// Alignment sets the horizontal place: in a box of 4 em, one character is centred at (4 - 1) / 2 =
// 1.5 em and right-aligned at 3. The pivot shifts the box and, by its y, also picks the line's
// height: 1 puts it at the top and 0 at the bottom. A quad's y is its lower edge, so the top line
// of three starts two lines up.
TEST_P(LabelPlacement, AlignsWithinItsBoxAroundThePivot) {
    const PlaceCase& c = GetParam();
    Label* label = MakeLabel("あ", {300, 500, 0});
    const float line = backend.MeasureText("あ", 32).height;
    label->size = {4 * Em(), 3 * line};
    label->alignment = c.alignment;
    label->pivot = c.pivot;
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u);
    const float box_left = 300 - c.pivot.x * 4 * Em();
    const float box_bottom = 500 - c.pivot.y * 3 * line;
    EXPECT_NEAR(drawn[0].quad.dst.x, box_left + c.want_left_in_box * Em(), 0.01);
    EXPECT_NEAR(drawn[0].quad.dst.y, c.top ? box_bottom + 2 * line : box_bottom, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LabelPlacement,
    ::testing::Values(PlaceCase{"LeftTop", LabelAlignment::Left, {0, 1}, 0, true},
                      PlaceCase{"CenterTop", LabelAlignment::Center, {0.5f, 1}, 1.5f, true},
                      PlaceCase{"RightBottom", LabelAlignment::Right, {1, 0}, 3, false},
                      PlaceCase{"LeftBottom", LabelAlignment::Left, {0.5f, 0}, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

// The gap can't be part of a texture holding the whole run, so each character gets a quad of its
// own, one em plus 6 after the last. The corner pivot at the origin makes the first start at x =
// 0.
TEST_F(LabelTest, SpacedTextIsDrawnOneCharacterAtATime) {
    Label* label = MakeLabel("あいう", {0, 0, 0});
    label->pivot = {0, 0};
    label->spacing_x = 6;
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(drawn[i].quad.dst.x, i * (Em() + 6), 0.01) << i;
}

}  // namespace
}  // namespace vn::test
