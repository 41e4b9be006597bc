#include "platform/ui/Label.h"

#include <gtest/gtest.h>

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
    LabelTest() : real(CreateOffscreenRenderer(false)), backend(*real) {}

    Label* MakeLabel(const std::string& text, Vec3 position = {360, 640, 0}) {
        Label* label = Make("Label", position)->AddComponent<Label>();
        label->text = text;
        return label;
    }
    float Em() { return backend.MeasureText("あ", 32).width; }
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

TEST_P(LabelWrap, BreaksLinesByCodePoint) {
    const WrapCase& c = GetParam();
    Label* label = MakeLabel(c.text);
    label->size = {c.width_in_em * Em(), 0};
    EXPECT_EQ(label->Lines(backend), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LabelWrap,
    ::testing::Values(WrapCase{"FillsEachLine", "あいうえおかき", 3.5f, {"あいう", "えおか", "き"}},
                      WrapCase{"NoWidthNoWrap", "あいうえおかき", 0, {"あいうえおかき"}},
                      WrapCase{"ExactFitStaysOnOneLine", "あいう", 3, {"あいう"}},
                      WrapCase{"ClosingPunctuationHangs", "あいう。えお", 3.5f, {"あいう。", "えお"}},
                      WrapCase{"ExplicitBreaksFirst", "一\n二三四五", 3.5f, {"一", "二三四", "五"}},
                      WrapCase{"AuthoredBackslashN", "一\\n二", 0, {"一", "二"}},
                      WrapCase{"MarkupTakesNoWidth", "[ff0000]あい[-]うえ", 3.5f, {"あいう", "え"}},
                      WrapCase{"TrailingBreakLeavesAnEmptyLine", "あ\n", 0, {"あ", ""}}),
    [](const auto& row) { return std::string(row.param.name); });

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
    label->max_characters = 3;
    auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "あい");
    EXPECT_TRUE(Near(drawn[0].quad.color, {1, 0, 0, 1}));
    EXPECT_EQ(drawn[1].text, "う");
    EXPECT_TRUE(Near(drawn[1].quad.color, {1, 1, 1, 1}));

    label->max_characters = 5;
    drawn = Draw();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2].text, "お") << "the line break is not a character";

    label->max_characters = 0;
    EXPECT_TRUE(Draw().empty());
    label->max_characters = -1;
    EXPECT_EQ(Draw().size(), 3u);
}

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
