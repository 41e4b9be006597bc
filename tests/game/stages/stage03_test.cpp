// Stage 3 through the real scene and real taps: the talk in the poster's order and out of it, the
// lines each bubble starts, the sodium melted from either side, and the keypad under the rust.
#include "game/engine/StoryText.h"
#include "game/engine/ToolbarView.h"
#include "game/engine/UIManager.h"
#include "game/stages/Manager03.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

class Stage03Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        Play("start Boot\nuntil scene Title 30\nstart Stage03\nuntil text \"そこのきみ\" 10");
        game_ = Controller<Manager03>();
        ASSERT_NE(game_, nullptr);
        ReadToEnd();
        Back();
    }

    // The poster seen at the far end gathers the talking group on the platform; back there.
    void GatherTheGroup() {
        Play("tap BtnMoveLeft\nwait 1.5\ntap Rooms/Room1/Sc03_Poster\nwait 0.3");
        Back();
        Play("tap BtnMoveRight\nwait 1.5");
    }
    void StartTalk() {
        Tap("Rooms/Room0/St03_Chara");
        ASSERT_EQ(game_->talk_flg, 1);
    }
    // Digits as the order counts them: 0 the bill, 1 the silver coin, 2 the gold coin.
    void Press(char speaker) {
        static const char* const bubbles[] = {"Talk/BubbleBill", "Talk/BubbleCoin02", "Talk/BubbleCoin01"};
        QuickPress(bubbles[speaker - '0']);
        Play("wait 1");
    }
    void Say(const std::string& order) {
        for (char speaker : order) Press(speaker);
    }
    const std::string& ShownEvent() { return game_->ui->text->now_event; }
    bool ActionButtonsShown() { return Shown("Toolbar/Bottom/Action"); }

    Manager03* game_ = nullptr;
};

TEST_F(Stage03Test, ThePostersOrderGivesTheSodiumAndBringsTheCharactersBack) {
    GatherTheGroup();
    StartTalk();
    EXPECT_FALSE(ActionButtonsShown()) << "only the bubbles lead the talk";
    Say(Manager03::kTalkAnswer);
    Play("until text \"ソーダのかたまりをもらった\" 5");
    EXPECT_EQ(Holding(*game_->item, "item_sodium_01"), 1);
    EXPECT_EQ(Stat("St03_GetSodium"), "AVAILABLE");
    EXPECT_EQ(game_->talk_flg, 2);
    EXPECT_TRUE(ActionButtonsShown());
    EXPECT_FALSE(Shown("Rooms/Room0/St03_Chara"));
    EXPECT_TRUE(Shown("Rooms/Room0/Sc02_Chara_01"));
    EXPECT_TRUE(Shown("Rooms/Room0/Sc02_Chara_02"));
    for (const char* bubble : {"Talk/BubbleBill", "Talk/BubbleCoin01", "Talk/BubbleCoin02"})
        EXPECT_FALSE(Shown(bubble));
}

TEST_F(Stage03Test, AWrongSixthBubbleEndsTheTalkAndTheNextBackPressSaysSo) {
    struct Case {
        const char* order;
        const char* why;
    };
    for (const Case c : {Case{"020100", "the bill sixth"}, Case{"020101", "the silver coin sixth"},
                         Case{"000002", "the gold coin sixth after a wrong order"},
                         Case{"220102", "the gold coin sixth after a wrong start"}}) {
        SCOPED_TRACE(c.why);
        GatherTheGroup();
        StartTalk();
        Say(c.order);
        EXPECT_EQ(game_->talk_flg, 0);
        EXPECT_EQ(game_->talk_count, 0);
        EXPECT_EQ(game_->talk_order, "");
        EXPECT_TRUE(game_->talk_faild);
        EXPECT_TRUE(ActionButtonsShown());
        EXPECT_FALSE(Shown("Talk/BubbleBill"));
        EXPECT_EQ(Holding(*game_->item, "item_sodium_01"), 0);
        ReadToEnd();
        Back();
        EXPECT_EQ(ShownEvent(), "Stage");
        EXPECT_EQ(game_->text_pointer, 18);
        EXPECT_FALSE(game_->talk_faild);
        ReadToEnd();
        Back();
        EXPECT_TRUE(Shown("Rooms/Room0/St03_Chara")) << "the talk can be tried again";
        // Each case starts from a fresh stage.
        Play("start Stage03\nuntil text \"そこのきみ\" 10");
        game_ = Controller<Manager03>();
        ReadToEnd();
        Back();
    }
}

TEST_F(Stage03Test, TheGoldCoinSpeaksFromTwiceTheNewCountTheOthersFromTwiceTheOld) {
    struct Case {
        const char* before;
        char speaker;
        const char* event;
        int line;
    };
    GatherTheGroup();
    for (const Case c :
         {Case{"", '2', "Chara_03", 2}, Case{"", '0', "Chara_01", 0}, Case{"", '1', "Chara_02", 0},
          Case{"0", '0', "Chara_01", 2}, Case{"02", '1', "Chara_02", 4}, Case{"020", '2', "Chara_03", 8},
          Case{"0201", '0', "Chara_01", 8}, Case{"01010", '1', "Chara_02", 10}}) {
        SCOPED_TRACE(std::string(c.before) + c.speaker);
        StartTalk();
        Say(c.before);
        Press(c.speaker);
        EXPECT_EQ(ShownEvent(), c.event);
        EXPECT_EQ(game_->text_pointer, c.line);
        // A back press ends a talk left halfway; one that failed is answered first.
        game_->BackBtnAction();
        if (game_->talk_faild) game_->BackBtnAction();
        game_->UpscreenClose();
        Play("wait 0.3");
    }
}

// A back press during the talk once reset only its flag: the next talk counted on from the stale
// count and order and failed at its fifth bubble.
TEST_F(Stage03Test, ABackPressDuringTheTalkLeftTheCountAndOrderOfTheTalkBefore) {
    GatherTheGroup();
    StartTalk();
    Say("0202");
    // The toolbar's back button is away during the talk; the device's back key still reaches it.
    game_->BackBtnAction();
    EXPECT_EQ(game_->talk_flg, 0);
    EXPECT_EQ(game_->talk_count, 0);
    EXPECT_EQ(game_->talk_order, "");
    EXPECT_FALSE(Shown("Talk/BubbleBill"));
    Play("wait 0.5");
    StartTalk();
    Say(Manager03::kTalkAnswer);
    Play("until text \"ソーダのかたまりをもらった\" 5");
    EXPECT_EQ(Holding(*game_->item, "item_sodium_01"), 1);
}

TEST_F(Stage03Test, TheSodiumFromEitherCloseUpIsUsedUpAndGivesTheDishForTheRust) {
    struct Case {
        const char* way;
        const char* steps;
    };
    for (const Case c :
         {Case{"the sodium on the dish of water", "tap Toolbar/Top/ItemBox02\nwait 0.3\ntap Up_Dish_02"},
          Case{"the dish of water on the sodium",
               "tap BtnBack\nwait 0.3\ntap Toolbar/Top/ItemBox02\nwait 0.3\ntap Toolbar/Top/ItemBox02\nwait "
               "0.3\n"
               "tap Toolbar/Top/ItemBox00\nwait 0.3\ntap Up_Sodium_01"}}) {
        SCOPED_TRACE(c.way);
        game_->ItemGet("item_towel_01", false);
        game_->ItemGet("item_dish_01", false);
        game_->ItemGet("item_sodium_01", false);
        Play(
            "tap Rooms/Room0/Sc02_Box\nwait 0.3\ntap Sc02_Box_Close\nwait 0.3\n"
            "tap Toolbar/Top/ItemBox00\nwait 0.3\ntap St03_Kettle\nuntil text \"タオルを巻いた\" 5");
        ReadToEnd();
        Play("tap Toolbar/Top/ItemBox01\nwait 0.3\ntap St03_Kettle\nuntil text \"お湯が入った\" 6");
        ReadToEnd();
        ASSERT_EQ(Holding(*game_->item, "item_dish_02"), 1);
        Play(std::string(c.steps) + "\nuntil text \"しゅわっと溶けた\" 6");
        EXPECT_EQ(Holding(*game_->item, "item_sodium_01"), 0);
        EXPECT_EQ(Holding(*game_->item, "item_dish_02"), 0);
        EXPECT_EQ(Holding(*game_->item, "item_dish_03"), 1);
        EXPECT_TRUE(game_->use_sodium);
        EXPECT_EQ(Stat("St03_UseSodium"), "USED");
        Play("start Stage03\nuntil text \"そこのきみ\" 10");
        game_ = Controller<Manager03>();
        ReadToEnd();
        Back();
    }
}

TEST_F(Stage03Test, TheKeypadsKeysAreInertUntilTheRustIsGone) {
    Play(
        "tap BtnMoveLeft\nwait 1.5\ntap Rooms/Room1/Sc03_Bag\nwait 0.3\ntap "
        "Upscreens/Sc03_Bag/St03_Input\nwait 0.3");
    ASSERT_TRUE(Shown("Upscreens/St03_Input"));
    // Where keys 8, 2 and 4 are.
    Play("tap 360 602\nwait 0.3\ntap 360 792\nwait 0.3\ntap 250 692\nwait 0.5");
    EXPECT_EQ(game_->st03_input->input_text, "");
    EXPECT_EQ(ShownEvent(), "Stage") << "the press lands on the rust";
    EXPECT_EQ(game_->text_pointer, 14);
    EXPECT_EQ(Stat("St03_CheckRust"), "OPEN");
    ReadToEnd();

    // The dish of sodium water takes the rust off; then the same presses reach the keypad.
    game_->ItemGet("item_dish_03", true);
    game_->use_sodium = true;
    Play("tap St03_Rust\nuntil text \"さびがきれいに落ちた\" 6");
    EXPECT_EQ(Stat("St03_UseDish"), "USED");
    EXPECT_FALSE(Shown("Upscreens/St03_Input/St03_Rust"));
    ReadToEnd();
    Play("tap Key8\nwait 0.3\ntap Key2\nwait 0.3");
    EXPECT_EQ(game_->st03_input->input_text, "82");
    Play("tap Key4\nuntil text \"鍵が開いた\" 5");
    EXPECT_FALSE(Shown("Upscreens/Sc03_Bag/St03_Input"));
}

}  // namespace
}  // namespace vn::test
