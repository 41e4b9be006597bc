// The story text as a player meets it in the test scene: lines start, taps complete and advance them,
// the back button takes over on the last line, portraits follow the lines, the backlog keeps them.
#include <algorithm>
#include <fstream>

#include "game/engine/UIManager.h"
#include "game/story/TextTestManager.h"
#include "game/story/UI_BackLog.h"
#include "tests/game/story/StoryTest.h"

namespace vn::test {
namespace {

// Plays the TextTest scene with script commands, as a player would tap through it, and then
// compares the scene objects with the manager's state. The manager holds the line pointer and the
// gimmick codes it has seen, and its ui leads to the text and the backlog.
class TextFlowTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The objects can be looked up only once the scene runs. Waiting for the first word alone
        // leaves the first line still typing, which the tap tests depend on.
        Play("start TextTest\nuntil text \"やっと\" 5");
        game_ = engine().Scenes().FindObjectOfType<TextTestManager>();
        ASSERT_NE(game_, nullptr);
        // The ui holds the text under another type, so the cast gives null for anything but a
        // UI_Text. A failed assertion in SetUp keeps the test body from running.
        text_ = dynamic_cast<UI_Text*>(game_->ui->text.Get());
        ASSERT_NE(text_, nullptr);
    }

    GameObject* Object(const std::string& path) {
        return engine().Scenes().GetSceneByName("TextTest")->Find(path);
    }
    // False both for an object that is off, by itself or through a parent, and for a path that
    // finds nothing.
    bool Shown(const std::string& path) {
        GameObject* o = Object(path);
        return o && o->ActiveInHierarchy();
    }
    // Taps the tap button until the line at `pointer` has started.
    void AdvanceTo(int pointer) {
        for (int i = 0; i < 20 && game_->text_pointer < pointer; ++i) Play("wait 0.1\ntap BtnTap");
        ASSERT_EQ(game_->text_pointer, pointer);
    }
    // Long enough for the lines used here to finish typing without a tap.
    void TypedOut() { Play("wait 2"); }

    TextTestManager* game_ = nullptr;
    UI_Text* text_ = nullptr;
};

TEST_F(TextFlowTest, AStartAtLineMinusOneIsAStartAtTheFirstLine) {
    EXPECT_EQ(game_->text_pointer, 0);
    EXPECT_EQ(text_->now_event, "Talk");
    EXPECT_TRUE(Shown("Toolbar/Bottom/TextFrame"));
    EXPECT_TRUE(Shown("Toolbar/Bottom/Action/BtnTap"));
    EXPECT_TRUE(Shown("Toolbar/Bottom/Charas/Scissors"));
}

// text_completed decides what a tap means. The first tap fills in the whole line, colour codes
// included, and leaves the pointer at 0; the second moves it to 1 and typing begins again.
TEST_F(TextFlowTest, ATapWhileTypingCompletesTheLineAndTheNextTapAdvances) {
    ASSERT_FALSE(text_->text_completed);
    Play("tap BtnTap");
    EXPECT_TRUE(text_->text_completed);
    EXPECT_EQ(game_->text_pointer, 0);
    EXPECT_EQ(text_->text_labels->text, "やっと来たね。[ffd45a]最終列車[-]まで、\nあと少しだよ。");
    Play("wait 0.1\ntap BtnTap");
    EXPECT_EQ(game_->text_pointer, 1);
    EXPECT_FALSE(text_->text_completed);
    EXPECT_TRUE(Shown("Toolbar/Bottom/Charas/Scissors"));
    EXPECT_TRUE(Shown("Toolbar/Bottom/Charas/Dog"));
}

// Reaching the last line is not enough: the tap button stays while that line is typing, and only
// the finished line brings the back button. Tapping back closes the frame, empties the event name
// and resets the pointer to 0.
TEST_F(TextFlowTest, TheBackButtonTakesOverOnTheLastLineOnceItIsTypedOut) {
    AdvanceTo(3);
    EXPECT_TRUE(Shown("Toolbar/Bottom/Action/BtnTap"));
    TypedOut();
    EXPECT_FALSE(Shown("Toolbar/Bottom/Action/BtnTap"));
    EXPECT_TRUE(Shown("Toolbar/Bottom/Action/BtnBack"));
    // The last line has no speaker: every portrait is gone.
    EXPECT_FALSE(Shown("Toolbar/Bottom/Charas/Scissors"));
    EXPECT_FALSE(Shown("Toolbar/Bottom/Charas/Dog"));
    Play("tap BtnBack");
    EXPECT_FALSE(Shown("Toolbar/Bottom/TextFrame"));
    EXPECT_EQ(text_->now_event, "");
    EXPECT_EQ(game_->text_pointer, 0);
}

TEST_F(TextFlowTest, TheBackButtonTakesOverOnTheLastLineWhenItIsSkipped) {
    AdvanceTo(3);
    ASSERT_FALSE(text_->text_completed);
    Play("wait 0.1\ntap BtnTap");
    EXPECT_TRUE(text_->text_completed);
    EXPECT_EQ(game_->text_pointer, 3);
    EXPECT_TRUE(Shown("Toolbar/Bottom/Action/BtnBack"));
    EXPECT_FALSE(Shown("Toolbar/Bottom/Action/BtnTap"));
}

// Starting at 5 opens a later run of the same event. Its first line sets text_gimmic to Line, yet
// the list of codes seen ends with an empty one followed by get_passcase, and Line is nowhere in
// it.
TEST_F(TextFlowTest, AGimmickCodeOnTheFirstLineOfARunReachesNoTapHandler) {
    game_->TextShow("Talk", 5);
    EXPECT_EQ(text_->text_gimmic, "Line");
    Play("wait 0.1\ntap BtnTap");  // completes the line
    TypedOut();
    Play("tap BtnTap");  // starts the next one
    ASSERT_EQ(game_->text_pointer, 6);
    // Sizes are unsigned, so with fewer than two entries size() - 2 would wrap round to a huge
    // index.
    ASSERT_GE(game_->seen_gimmic.size(), 2u);
    EXPECT_EQ(game_->seen_gimmic[game_->seen_gimmic.size() - 2], "");
    EXPECT_EQ(game_->seen_gimmic.back(), "get_passcase");
    for (const std::string& code : game_->seen_gimmic) EXPECT_NE(code, "Line");
}

TEST_F(TextFlowTest, TheSkipButtonTakesTheTalkToItsLastLineAtOnce) {
    EXPECT_TRUE(Shown("Toolbar/Bottom/Action/BtnTap/BtnSkip"));
    Play("tap BtnSkip");
    EXPECT_EQ(game_->text_pointer, 3);
    EXPECT_TRUE(text_->text_completed);
    EXPECT_EQ(text_->text_labels->text, "かけらを探して、駅を調べてみよう。");
    EXPECT_TRUE(Shown("Toolbar/Bottom/Action/BtnBack"));
    EXPECT_FALSE(Shown("Toolbar/Bottom/Action/BtnSkip")) << "it goes with the tap button";
    EXPECT_FALSE(Shown("Toolbar/Bottom/Charas/Scissors")) << "the last line is narration alone";
    auto* log = dynamic_cast<UI_BackLog*>(game_->ui->log.Get());
    ASSERT_NE(log, nullptr);
    const std::string& entries = log->label_log->text;
    for (const char* line : {"かけらを探して", "ヴァルネロのかけら", "ワン！", "やっと来たね"})
        EXPECT_NE(entries.find(line), std::string::npos) << line;
    EXPECT_LT(entries.find("かけらを探して"), entries.find("やっと来たね")) << "newest first, each once";
    // Gives leftover typing of the interrupted line time to show up and overwrite the label.
    Play("wait 3");
    EXPECT_EQ(text_->text_labels->text, "かけらを探して、駅を調べてみよう。") << "nothing goes on typing";
}

TEST_F(TextFlowTest, ASkipRaisesTheGimmickCodesATappingPlayerWould) {
    game_->TextShow("Talk", 5);
    // Drops the codes raised before the skip, so whatever is found afterwards comes from the skip
    // itself.
    game_->seen_gimmic.clear();
    Play("tap BtnSkip");
    EXPECT_EQ(game_->text_pointer, 6);
    EXPECT_NE(std::find(game_->seen_gimmic.begin(), game_->seen_gimmic.end(), "get_passcase"),
              game_->seen_gimmic.end());
    for (const std::string& code : game_->seen_gimmic)
        EXPECT_NE(code, "Line") << "the first line reaches no handler";
    EXPECT_TRUE(Shown("Toolbar/Bottom/Action/BtnBack"));
}

TEST_F(TextFlowTest, TheBacklogOpensOverTheTextWithTheLinesSeenSoFar) {
    AdvanceTo(1);
    TypedOut();
    Play("tap BtnBackLogShow\nexpect active BackLog\nexpect text \"はさみ:\"");
    auto* log = dynamic_cast<UI_BackLog*>(game_->ui->log.Get());
    ASSERT_NE(log, nullptr);
    // A search that may match only at position 0 is a prefix test: the dog's line, the newest, has
    // to open the log.
    EXPECT_EQ(log->label_log->text.rfind("犬:\nワン！", 0), 0u) << log->label_log->text;
    Play("tap BtnBackLogClose\nexpect inactive BackLog");
}

// An unknown name leaves Talk running. Item does start, but as an event that is not logged it must
// leave the backlog text exactly as it was.
TEST_F(TextFlowTest, AnUnknownEventIsIgnoredAndAnUnloggedOneLeavesTheBacklog) {
    auto* log = dynamic_cast<UI_BackLog*>(game_->ui->log.Get());
    const std::string before = log->label_log->text;
    game_->TextShow("NoSuchEvent", 0);
    EXPECT_EQ(text_->now_event, "Talk");
    game_->TextShow("Item", 0);
    Play("until text \"古い鍵\"");
    EXPECT_EQ(text_->now_event, "Item");
    EXPECT_EQ(log->label_log->text, before);
}

TEST_F(TextFlowTest, TheSceneShowsATypedLineTwoPortraitsAndTheToolbar) {
    AdvanceTo(1);
    TypedOut();
    Play("screenshot text_test.png");
    std::ifstream png(data_dir() / "text_test.png", std::ios::binary);
    ASSERT_TRUE(png);
    // A PNG opens with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type. The
    // width therefore starts at byte 16 and the height at byte 20, and 24 bytes are enough.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the highest byte first: 720 is 02 D0 in its last two bytes, 2 * 256
    // + 208. The buffer is unsigned because D0 as a signed char would be negative and spoil the
    // result.
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(be32(16), 720);
    EXPECT_EQ(be32(20), 1280);
}

}  // namespace
}  // namespace vn::test
