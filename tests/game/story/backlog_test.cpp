// The backlog: what goes in, in which order, and how tall its label grows.
#include "game/story/UI_BackLog.h"
#include "game/story/UI_Character.h"
#include "platform/physics/BoxCollider2D.h"
#include "tests/game/story/StoryTest.h"

namespace vn::test {
namespace {

using C = SelectCharacter;

class BackLogTest : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        text_ = TypingText();
        text_->chara = Prefab("Panel_Portraits")->GetComponent<UI_Character>();
        panel_ = Prefab("Panel_BackLog");
        log_ = panel_->GetComponent<UI_BackLog>();
        // Links the typing component to the panel's log; the lines shown through text_ reach the
        // backlog this way.
        text_->log = log_;
        // "Talk" keeps the default and is logged, while the last argument of "Item" turns its
        // logging off.
        text_->stage_text = {Event("Talk", {Line(C::scissors_talk, "やっと来たね。"),
                                            Line(C::dog_smile, "ワン！\n[w0.2]案内[/w]するよ。"),
                                            Line(C::System, "かけらを探そう。"), EndLine()}),
                             Event("Item", {Line(C::System, "古い鍵を手に入れた。"), EndLine()}, false)};
    }

    // Runs no frame, so a test that reads the log right after this sees what ShowLine did before
    // its first wait.
    void Show(const std::string& event, int index, bool skip = false) {
        text_->StartTask(text_->ShowLine(event, index, skip), "test.ShowLine");
    }
    const std::string& LogText() { return log_->label_log->text; }

    UI_Text* text_ = nullptr;
    GameObject* panel_ = nullptr;
    UI_BackLog* log_ = nullptr;
};

TEST_F(BackLogTest, EachLineShownGoesInOnceNewestFirstWithItsSpeaker) {
    Show("Talk", 0);
    Show("Talk", 0, true);
    Show("Talk", 1);
    Show("Talk", 2);
    EXPECT_EQ(LogText(),
              "\nかけらを探そう。\n\n"
              "犬:\nワン！\n[w0.2]案内[/w]するよ。\n\n"
              "はさみ:\nやっと来たね。\n\n");
}

TEST_F(BackLogTest, AnEventWithoutTextLogAddsNothing) {
    Show("Item", 0);
    EXPECT_EQ(LogText(), "");
}

struct HeightCase {
    std::string text;
    int lines;
};

class BackLogHeight : public BackLogTest, public ::testing::WithParamInterface<HeightCase> {};

// Each line is 36 high, 28 of font and 8 of spacing. Ten characters of 28 fill the 280 exactly and
// already count as two lines, so nine fit on one and 25 need three. Every line break adds a line,
// even with nothing after it, and an empty text still has the height of one.
TEST_P(BackLogHeight, CountsLinesTheWayTheFrameWrapsThem) {
    Label* label = log_->label_log.Get();
    label->size.x = 280;
    label->font_size = 28;
    label->spacing_x = 0;
    label->spacing_y = 8;
    label->SetText(GetParam().text);
    log_->ResizeHeight();
    EXPECT_FLOAT_EQ(label->size.y, GetParam().lines * 36.f) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, BackLogHeight,
                         ::testing::Values(HeightCase{"", 1}, HeightCase{"あいうえおかきくけ", 1},
                                           HeightCase{"あいうえおかきくけこ", 2}, HeightCase{"あい\nうえ", 2},
                                           HeightCase{"\n\n", 3},
                                           HeightCase{"あいうえおかきくけこさしすせそたちつてとなにぬねの",
                                                      3}));

TEST_F(BackLogTest, TheLabelAndItsTouchAreaFollowTheTextFrameByFrame) {
    Label* label = log_->label_log.Get();
    log_->BackLogActive(true);
    player().Frames(1);
    const float before = label->size.y;
    // The remainder keeps to the three spoken lines and never reaches the End line at index 3.
    for (int i = 0; i < 12; ++i) Show("Talk", i % 3);
    player().Frames(1);
    EXPECT_GT(label->size.y, before);
    EXPECT_EQ(log_->beforeText, label->text);
    auto* touch = label->Owner()->GetComponent<BoxCollider2D>();
    ASSERT_NE(touch, nullptr);
    // The touch area has to grow with the label, or the added part of the text could not be
    // dragged.
    EXPECT_FLOAT_EQ(touch->size.y, label->size.y);
}

TEST_F(BackLogTest, OpeningThePanelShowsTheNewestEntries) {
    for (int i = 0; i < 30; ++i) Show("Talk", i % 3);
    log_->BackLogActive(true);
    player().Frames(2);
    ASSERT_TRUE(log_->view);
    log_->view->ScrollTo(1);
    // Makes sure the text is long enough to scroll at all; otherwise the last check would hold
    // without the panel doing anything.
    ASSERT_GT(log_->view->ScrollAmount().y, 0.5f);
    log_->BackLogActive(false);
    log_->BackLogActive(true);
    // Zero is the top, where the newest entry stands. No frame runs after the reopening, so
    // BackLogActive itself must set the position.
    EXPECT_FLOAT_EQ(log_->view->ScrollAmount().y, 0);
}

}  // namespace
}  // namespace vn::test
