// Stage 1 through the real tap dispatch: the intro's back press, who is talked to first, the
// scraps and the box, and the texts the scenery answers with.
#include "game/stages/Manager01.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

class Stage01Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        Boot();
        Play("start Stage01\nuntil text \"夜の待合室\" 10");
        game_ = Controller<Manager01>();
        ASSERT_NE(game_, nullptr);
    }
    void PastIntro() {
        ReadToEnd();
        Back();
    }

    Manager01* game_ = nullptr;
};

TEST_F(Stage01Test, TheFirstBackPressOnlyDismissesTheIntroAndUnlocksTheTopBar) {
    EXPECT_TRUE(game_->btn->top_limiter);
    PastIntro();
    EXPECT_FALSE(game_->btn->top_limiter);
    EXPECT_TRUE(game_->intro_flg);
    EXPECT_FALSE(game_->clear_flg);
    EXPECT_EQ(game_->up_screen->now_up, "");
    EXPECT_TRUE(engine().Scenes().GetSceneByName("Stage01"));
}

TEST_F(Stage01Test, TalkingFirstMeansTheBagGivesNoCheckRecord) {
    PastIntro();
    Tap("Rooms/Room0/Sc00_Chara");
    Play("until text \"ヴァルネロはね\" 5");
    EXPECT_EQ(game_->talk_flg, 1);
    ReadToEnd();
    Back();
    Tap("Rooms/Room0/Sc00_Bag");
    Play("wait 1");
    EXPECT_EQ(Stat("St01_CheckBag"), "");
    EXPECT_EQ(game_->talk_flg, 1);
}

TEST_F(Stage01Test, CheckingTheBagFirstRecordsItAndCountsAsTheTalk) {
    PastIntro();
    Tap("Rooms/Room0/Sc00_Bag");
    Play("until text \"そのカバン\" 5");
    EXPECT_EQ(Stat("St01_CheckBag"), "OPEN");
    EXPECT_EQ(game_->talk_flg, 1);
}

TEST_F(Stage01Test, TwoScrapsMakeOnePaperItemAndBringTheirPiecesToTheBoard) {
    PastIntro();
    Tap("Rooms/Room0/Sc00_Tile");
    Tap("St01_Paper_01");
    Play("until text \"紙切れを手に入れた\" 5");
    EXPECT_EQ(game_->up_screen->now_up, "St01_GetPaper_01");
    EXPECT_EQ(game_->up_screen->prev_up, "Sc00_Tile");
    ReadToEnd();
    Back();
    Back();
    Play("tap BtnMoveLeft\nwait 1");
    Tap("Rooms/Room1/Sc01_Chair");
    Tap("St01_Paper_02");
    Play("until text \"紙切れを手に入れた\" 5");
    EXPECT_EQ(game_->get_paper, 2);
    EXPECT_EQ(Holding(*game_->item, "item_paper_01"), 1);
    EXPECT_EQ(Stat("St01_GetPaper01"), "AVAILABLE");
    EXPECT_EQ(Stat("St01_GetPaper02"), "AVAILABLE");
    EXPECT_FALSE(Shown("Rooms/Room0/TilePaper"));
    EXPECT_FALSE(Shown("Rooms/Room1/ChairPaper"));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(game_->st01_get_paper[std::size_t(k)]->ActiveSelf()) << k;
    EXPECT_FALSE(game_->st01_get_paper[3]->ActiveSelf());
}

TEST_F(Stage01Test, TheBoxFromTheChairIsRecordedAndTheChairReopensUnderIt) {
    PastIntro();
    Play("tap BtnMoveLeft\nwait 1");
    Tap("Rooms/Room1/Sc01_Chair");
    Tap("St01_Box");
    Play("until text \"小さな箱\" 5");
    EXPECT_EQ(Stat("St01_GetBox"), "AVAILABLE");
    EXPECT_TRUE(game_->item->ItemHaving("item_box_01"));
    EXPECT_EQ(game_->up_screen->now_up, "item_box_01");
    EXPECT_EQ(game_->up_screen->prev_up, "Sc01_Chair");
    EXPECT_FALSE(Shown("Rooms/Room1/ChairBox"));
}

class Stage01KeypadTest : public Stage01Test {
  protected:
    void SetUp() override {
        Stage01Test::SetUp();
        PastIntro();
        Play("tap BtnMoveLeft\nwait 1");
        Tap("Rooms/Room1/Sc01_Can");
    }
    void Enter(const std::string& code) {
        for (char digit : code) Play(std::string("tap Upscreens/St01_Input_01/Key") + digit + "\nwait 0.2");
    }
};

TEST_F(Stage01KeypadTest, TheCanStaysShutUntilItsCodeIsEnteredAndThenOpens) {
    Tap("Upscreens/Sc01_Can/Sc01_Can_Close");
    EXPECT_FALSE(Shown("Upscreens/Sc01_Can/Sc01_Can_Open"));
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    EXPECT_EQ(game_->up_screen->now_up, "St01_Input_01");
    Enter("407");
    Play("until text \"鍵が開いた\" 5");
    EXPECT_TRUE(game_->clear_input_01);
    EXPECT_EQ(game_->up_screen->now_up, "Sc01_Can");
    EXPECT_FALSE(Shown("Upscreens/Sc01_Can/St01_Input_01"));
    ReadToEnd();
    Tap("Upscreens/Sc01_Can/Sc01_Can_Close");
    EXPECT_TRUE(Shown("Upscreens/Sc01_Can/Sc01_Can_Open"));
}

TEST_F(Stage01KeypadTest, AWrongCodeIsRefusedAndTheCanStaysLocked) {
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    Enter("123");
    Play("until text \"番号が違う\" 5");
    EXPECT_FALSE(game_->clear_input_01);
    EXPECT_TRUE(game_->st01_input_obj_01->ActiveSelf());
}

TEST_F(Stage01KeypadTest, AKeyIsTakenOnceWhileItShowsItsPressedLook) {
    GameObject* key = game_->st01_input_btn_01[4].Get();
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    QuickPress("Upscreens/St01_Input_01/Key4");
    EXPECT_TRUE(key->GetComponent<Sprite>()->Enabled());
    EXPECT_FALSE(game_->st01_input_btn_01[7]->GetComponent<BoxCollider2D>()->Enabled());
    Play("wait 0.2");
    EXPECT_FALSE(key->GetComponent<Sprite>()->Enabled());
    EXPECT_EQ(game_->st01_input_01->input_text, "4");
}

struct SceneryCase {
    const char* screen_move;
    const char* tapped;
    const char* answer;
    bool over_backdrop;  // shown over "TextUp", which the back button closes; else it stays over the room
};

TEST_F(Stage01Test, SceneryAnswersWithItsText) {
    const SceneryCase cases[] = {
        {"", "Rooms/Room0/Sc00_Dirt", "床が汚れている", false},
        {"", "Rooms/Room0/St01_Paper_03", "ベンチの下に紙切れ", true},
        {"tap BtnMoveLeft\nwait 1", "Rooms/Room1/Sc01_Ticket", "古い券売機", true},
    };
    PastIntro();
    for (const SceneryCase& c : cases) {
        SCOPED_TRACE(c.tapped);
        if (*c.screen_move) Play(c.screen_move);
        Tap(c.tapped);
        Play(std::string("until text \"") + c.answer + "\" 5");
        if (c.over_backdrop) {
            ReadToEnd();
            Back();
            EXPECT_EQ(game_->up_screen->now_up, "");
        } else {
            Play("wait 2");
        }
    }
}

}  // namespace
}  // namespace vn::test
