// Stage 8 through the real scene and real taps: the two-step introduction, the lamp lit from either
// side, the card's text after the melody, the travellers' record, the melody's music against the
// clear's, and each ending's pictures in their order.
#include "game/stages/Manager08.h"
#include "platform/audio/AudioBackend.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Panel.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

class Stage08Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        Boot();
        Play("start Stage08\nuntil text \"最終列車がホームに着いた\" 15");
        game_ = Controller<Manager08>();
        ASSERT_NE(game_, nullptr);
    }
    // Both back presses of the introduction, on the track with the travellers.
    void PastIntro() {
        ReadToEnd();
        Back();
        Play("until text \"この駅で降りる予定\" 5");
        ReadToEnd();
        Back();
    }
    void Hold(const std::string& id) { game_->ItemGet(id, true); }
    float Alpha(const std::string& path) {
        GameObject* o = engine().Scenes().FindObject(path);
        return o ? o->GetComponent<Panel>()->alpha : -1;
    }
    // The ticket given: the clear's first text is on its last line.
    void GiveTicket() {
        Hold("item_ticket_04");
        Tap("Rooms/Room1/St08_Chara_02");
        Play("until text \"わたしたちの切符\" 8");
        ReadToEnd();
    }

    Manager08* game_ = nullptr;
};

TEST_F(Stage08Test, TheFirstBackPressBringsBothTravellersAndTheSecondFreesTheMenu) {
    EXPECT_TRUE(Shown("Rooms/Room1/Sc07_Train/St08_Chara_01"));
    EXPECT_FALSE(Shown("Rooms/Room1/St08_Chara_02"));
    ReadToEnd();
    Back();
    EXPECT_EQ(game_->flg, 1);
    Play("until text \"この駅で降りる予定\" 5");
    EXPECT_FALSE(Shown("Rooms/Room1/Sc07_Train/St08_Chara_01"));
    EXPECT_TRUE(Shown("Rooms/Room1/St08_Chara_02"));
    EXPECT_TRUE(Shown("Rooms/Room1/St08_Man"));
    EXPECT_TRUE(game_->btn->top_limiter) << "the menu stays shut while the travellers talk";
    ReadToEnd();
    Back();
    EXPECT_EQ(game_->flg, 2);
    EXPECT_FALSE(game_->btn->top_limiter);
    Play("tap BtnMenuShow\nuntil active BtnMenuClose 3");
}

struct LampSide {
    const char* name;
    const char* open;      // the item whose close-up is open
    const char* selected;  // the item in hand, or "" for none
    const char* tapped;
    bool lit;
    const char* text;  // a passage of the text the tap starts, or "" for none
};

TEST_F(Stage08Test, TheLampLightsFromEitherSideAndOnlyWithTheOtherInHand) {
    const LampSide sides[] = {
        {"the match on the lamp", "item_lamp_01", "item_match_01", "Up_Lamp_01", true, "ランプに火がついた"},
        {"the lamp on the match", "item_match_01", "item_lamp_01", "Up_Match_01", true, "ランプに火がついた"},
        {"the lamp's own close-up, nothing in hand", "item_lamp_01", "", "Up_Lamp_01", false,
         "ランプの火が消えている"},
        {"the match's own close-up, nothing in hand", "item_match_01", "", "Up_Match_01", false, ""},
    };
    PastIntro();
    for (const LampSide& side : sides) {
        SCOPED_TRACE(side.name);
        for (const char* id : {"item_lamp_01", "item_match_01", "item_lamp_02"}) game_->ItemUse(id);
        Hold("item_match_01");
        Hold("item_lamp_01");
        game_->item->SetItemState(*side.selected ? std::string(side.selected) + "_use" : "");
        game_->UpscreenShow(side.open, UpscreenMode::Item);
        Tap(side.tapped);
        EXPECT_EQ(Holding(*game_->item, "item_lamp_02"), side.lit ? 1 : 0);
        EXPECT_EQ(Holding(*game_->item, "item_lamp_01"), side.lit ? 0 : 1);
        EXPECT_EQ(Holding(*game_->item, "item_match_01"), side.lit ? 0 : 1);
        EXPECT_EQ(game_->up_screen->now_up, side.lit ? "item_lamp_02" : side.open);
        if (*side.text) {
            Play(std::string("until text \"") + side.text + "\" 3");
            ReadToEnd();
        } else {
            EXPECT_FALSE(Shown("Toolbar/Bottom/TextFrame"));
        }
        Back();
        EXPECT_EQ(game_->up_screen->now_up, "");
    }
}

TEST_F(Stage08Test, TheCardHasItsMelodyTextOnlyAfterTheMelody) {
    PastIntro();
    for (bool heard : {false, true}) {
        SCOPED_TRACE(heard ? "after the melody" : "before the melody");
        game_->listen_sound = heard;
        game_->UpscreenClose();
        game_->TextClose();
        Hold("item_card_02");
        game_->UpscreenShow("item_card_02", UpscreenMode::Item);
        Tap("St08_Card_Close");
        EXPECT_TRUE(Shown("Upscreens/Common/item_card_02/St08_Card_Open"));
        EXPECT_EQ(Shown("Toolbar/Bottom/TextFrame"), heard);
        if (heard) {
            Play("until text \"メロディの音符\" 3");
            ReadToEnd();
        }
        Back();
        EXPECT_FALSE(Shown("Upscreens/Common/item_card_02/St08_Card_Open")) << "closed again silently";
    }
}

// The tap on the travellers without the ticket once marked the last step done and showed no line.
TEST_F(Stage08Test, TheTravellersTappedWithoutTheTicketShowALineAndWriteNothing) {
    PastIntro();
    Tap("Rooms/Room1/St08_Chara_02");
    Play("until text \"切符がないと\" 5");
    EXPECT_EQ(Stat("St08_UseTicket"), "");
    EXPECT_EQ(game_->up_screen->now_up, "TextUp");
    ReadToEnd();
    Back();
    GiveTicket();
    EXPECT_EQ(Stat("St08_UseTicket"), "USED") << "written when the ticket changes hands";
    EXPECT_EQ(game_->ending_flg, 1);
}

// The melody's music came back 7 s after its text even when the ticket had been given meanwhile.
TEST_F(Stage08Test, TheMelodysMusicDoesNotReturnOverTheClearMusic) {
    PastIntro();
    Hold("item_record_01");
    game_->UpscreenShow("item_record_01", UpscreenMode::Item);
    Tap("St08_Push");
    Play("until text \"ふたりで聞いた歌\" 6");
    EXPECT_EQ(Stat("St08_CheckMelody"), "OPEN");
    ReadToEnd();
    Back();
    GiveTicket();
    Play("wait 8\nexpect music ed2");
}

struct EndingCase {
    const char* control;
    int ending;
    // Which of the six pictures are shown, 1.5 s into each of the three 4 s steps.
    bool shown[3][6];
};

class Stage08EndingTest : public Stage08Test, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Stage08EndingTest, TheChosenEndingIsStoredAndShowsItsPicturesInItsOrderEveryFourSeconds) {
    const EndingCase& c = GetParam();
    PastIntro();
    GiveTicket();
    Back();
    Play("until text \"いっしょに乗って\" 5");
    ReadToEnd();
    Back();
    EXPECT_TRUE(Shown("SelectEnding"));
    Tap(c.control);
    EXPECT_FALSE(Shown("SelectEnding"));
    EXPECT_EQ(SettingsStore::Current()->GetInt("ending"), c.ending);
    EXPECT_EQ(game_->ending_flg, c.ending + 2);
    ReadToEnd();
    // From the back press: 2 s under the falling curtain, 2 s for it to rise, then 4 s a picture.
    Play("tap BtnBack\nwait 5.5");
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Alpha("Rooms/Interlude/Picture" + std::to_string(i)) > 0.99f, c.shown[step][i])
                << "picture " << i;
        Play("wait 4");
    }
    Play("until active BtnClear 10\nexpect pref ClearStage8 Clear");
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Stage08EndingTest,
    ::testing::Values(
        EndingCase{"BtnEnding_01", 1, {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}}},
        EndingCase{"BtnEnding_02", 2, {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 1}}}),
    [](const ::testing::TestParamInfo<EndingCase>& ending_case) {
        return "Ending" + std::to_string(ending_case.param.ending);
    });

}  // namespace
}  // namespace vn::test
