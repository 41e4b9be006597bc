// Stage 1 through the real tap dispatch: the intro's back press, who is talked to first, the
// scraps and the box, and the texts the scenery answers with.
#include <algorithm>
#include <fstream>

#include "game/engine/ScreenManager.h"
#include "game/stages/Manager01.h"
#include "game/stages/gestures/DragMoveObject.h"
#include "game/story/UI_BackLog.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Sprite.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

// Starts each test in stage 1 with the intro talk just begun. The intro holds the top bar, so
// tests that use the room call PastIntro first.
class Stage01Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        Boot();
        Play("start Stage01\nuntil text \"夜の待合室\" 10");
        game_ = Controller<Manager01>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use game_
        // without checking it.
        ASSERT_NE(game_, nullptr);
    }
    // The talk has to be read to its end before the back press can dismiss the intro; that press
    // leaves the player in the room with no close-up open.
    void PastIntro() {
        ReadToEnd();
        Back();
    }

    Manager01* game_ = nullptr;
};

// The same button later closes close-ups and advances the clear, so the test makes sure the first
// press does neither: intro_flg is set, clear_flg stays false and the stage scene is still loaded.
TEST_F(Stage01Test, TheFirstBackPressOnlyDismissesTheIntroAndUnlocksTheTopBar) {
    EXPECT_TRUE(game_->btn->top_limiter);
    PastIntro();
    EXPECT_FALSE(game_->btn->top_limiter);
    EXPECT_TRUE(game_->intro_flg);
    EXPECT_FALSE(game_->clear_flg);
    EXPECT_EQ(game_->up_screen->now_up, "");
    EXPECT_TRUE(engine().Scenes().GetSceneByName("Stage01"));
}

TEST_F(Stage01Test, TheHintButtonOpensTheMenuOnceTheIntroIsOver) {
    Tap("BtnHintMenuShow");
    EXPECT_FALSE(Shown("Hint/Card")) << "the intro holds the top bar";
    PastIntro();
    Tap("BtnHintMenuShow");
    EXPECT_TRUE(Shown("Hint/Card"));
    EXPECT_TRUE(Shown("Hint/MovieWindow")) << "the first step's hint is locked on a fresh start";
    Tap("BtnHintMenuClose");
    EXPECT_FALSE(Shown("Hint/Card"));
    Tap("Rooms/Room0/Sc00_Dirt");
    Play("until text \"床が汚れている\" 2");  // the room takes taps again
}

// The order decides the record. The talk sets talk_flg to 1, and a look into the bag after that
// writes nothing for St01_CheckBag.
TEST_F(Stage01Test, TalkingFirstMeansTheBagGivesNoCheckRecord) {
    PastIntro();
    Tap("Rooms/Room0/Sc00_Chara");
    Play("until text \"ヴァルネロはね\" 5");
    EXPECT_EQ(game_->talk_flg, 1);
    ReadToEnd();
    Back();
    Tap("Rooms/Room0/Sc00_Bag");
    // A fixed wait, because no text announces that nothing was recorded.
    Play("wait 1");
    EXPECT_EQ(Stat("St01_CheckBag"), "");
    EXPECT_EQ(game_->talk_flg, 1);
}

// The reverse order ends with the same talk_flg of 1, so the stored OPEN is what tells a bag
// checked first from a talk held first.
TEST_F(Stage01Test, CheckingTheBagFirstRecordsItAndCountsAsTheTalk) {
    PastIntro();
    Tap("Rooms/Room0/Sc00_Bag");
    Play("until text \"そのカバン\" 5");
    EXPECT_EQ(Stat("St01_CheckBag"), "OPEN");
    EXPECT_EQ(game_->talk_flg, 1);
}

TEST_F(Stage01Test, TheMenuAndHintButtonsLookDisabledWhileTheIntroHoldsThem) {
    GameObject* menu = engine().Scenes().FindObject("Toolbar/Top/BtnMenuShow");
    GameObject* hint = engine().Scenes().FindObject("Toolbar/Top/BtnHintMenuShow");
    ASSERT_TRUE(menu && hint);
    EXPECT_FALSE(menu->GetComponent<Button>()->is_enabled);
    EXPECT_FALSE(hint->GetComponent<Button>()->is_enabled);
    // Taken while the intro still holds the bar and compared with the released colour later, so
    // the test does not depend on the exact shade.
    const float dimmed = menu->GetComponent<Sprite>()->color.r;
    Tap("Toolbar/Top/BtnMenuShow");
    EXPECT_FALSE(Shown("Menu/Card"));
    PastIntro();
    EXPECT_TRUE(menu->GetComponent<Button>()->is_enabled);
    EXPECT_TRUE(hint->GetComponent<Button>()->is_enabled);
    EXPECT_LT(dimmed, menu->GetComponent<Sprite>()->color.r);
    Tap("Toolbar/Top/BtnMenuShow");
    EXPECT_TRUE(Shown("Menu/Card"));
}

TEST_F(Stage01Test, TwoScrapsMakeOnePaperItemAndBringTheirPiecesToTheBoard) {
    PastIntro();
    Tap("Rooms/Room0/Sc00_Tile");
    Tap("St01_Paper_01");
    Play("until text \"紙切れを手に入れた\" 5");
    EXPECT_EQ(game_->up_screen->now_up, "St01_GetPaper_01");
    EXPECT_EQ(game_->up_screen->prev_up, "Sc00_Tile");
    ReadToEnd();
    // The first back press leaves the scrap's close-up for the tile it came from, the second
    // leaves the tile for the room.
    Back();
    Back();
    Play("tap BtnMoveLeft\nwait 1");
    Tap("Rooms/Room1/Sc01_Chair");
    Tap("St01_Paper_02");
    Play("until text \"紙切れを手に入れた\" 5");
    // The counter goes up with each of the two scraps while the inventory keeps a single paper
    // item.
    EXPECT_EQ(game_->get_paper, 2);
    EXPECT_EQ(Holding(*game_->item, "item_paper_01"), 1);
    EXPECT_EQ(Stat("St01_GetPaper01"), "AVAILABLE");
    EXPECT_EQ(Stat("St01_GetPaper02"), "AVAILABLE");
    EXPECT_FALSE(Shown("Rooms/Room0/TilePaper"));
    EXPECT_FALSE(Shown("Rooms/Room1/ChairPaper"));
    // Two scraps bring three of the four pieces, indices 0 to 2; the piece at index 3 has to wait
    // for the remaining scrap.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(game_->st01_get_paper[std::size_t(k)]->ActiveSelf()) << k;
    EXPECT_FALSE(game_->st01_get_paper[3]->ActiveSelf());
}

TEST_F(Stage01Test, TheBoxFromTheChairIsRecordedAndShutSilentlyByTheBackPress) {
    PastIntro();
    Play("tap BtnMoveLeft\nwait 1");
    Tap("Rooms/Room1/Sc01_Chair");
    Tap("St01_Box");
    Play("until text \"小さな箱\" 5");
    EXPECT_EQ(Stat("St01_GetBox"), "AVAILABLE");
    EXPECT_TRUE(game_->item->ItemHaving("item_box_01"));
    EXPECT_EQ(game_->up_screen->now_up, "item_box_01");
    // The chair is kept as the previous close-up, which is where the back press below returns to.
    EXPECT_EQ(game_->up_screen->prev_up, "Sc01_Chair");
    EXPECT_FALSE(Shown("Rooms/Room1/ChairBox"));

    // Opened in its own close-up, the box is shut again by the back press, without a sound.
    ReadToEnd();
    Tap("St01_Box_Close");
    EXPECT_TRUE(Shown("St01_Box_Open"));
    EXPECT_EQ(Played("st01_box_open"), 1);
    Back();
    EXPECT_EQ(game_->up_screen->now_up, "Sc01_Chair");
    EXPECT_FALSE(game_->st01_box_open[0]->ActiveSelf());
    EXPECT_TRUE(game_->st01_box_open[1]->ActiveSelf());
    // Still the one sound of the opening tap: shutting the box by the back press adds none.
    EXPECT_EQ(Played("st01_box_open"), 1);
}

// Carries the setup on past the intro into the left-hand room, with the can's close-up open, so a
// test begins one tap away from the keypad.
class Stage01KeypadTest : public Stage01Test {
  protected:
    void SetUp() override {
        Stage01Test::SetUp();
        PastIntro();
        Play("tap BtnMoveLeft\nwait 1");
        Tap("Rooms/Room1/Sc01_Can");
    }
    // The pause after a digit matters: while a key shows its pressed look the others do not take
    // taps, so digits sent without it would be lost.
    void Enter(const std::string& code) {
        for (char digit : code) Play(std::string("tap Upscreens/St01_Input_01/Key") + digit + "\nwait 0.2");
    }
};

TEST_F(Stage01KeypadTest, TheCanStaysShutUntilItsCodeIsEnteredAndThenOpens) {
    // Tapped before the code is known, as a control: the same tap opens the can at the end of the
    // test.
    Tap("Upscreens/Sc01_Can/Sc01_Can_Close");
    EXPECT_FALSE(Shown("Upscreens/Sc01_Can/Sc01_Can_Open"));
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    EXPECT_EQ(game_->up_screen->now_up, "St01_Input_01");
    // The third digit sets off the check by itself, and the right code leads back from the keypad
    // to the can.
    Enter("407");
    Play("until text \"鍵が開いた\" 5");
    EXPECT_TRUE(game_->clear_input_01);
    EXPECT_EQ(game_->up_screen->now_up, "Sc01_Can");
    EXPECT_FALSE(Shown("Upscreens/Sc01_Can/St01_Input_01"));
    ReadToEnd();
    Tap("Upscreens/Sc01_Can/Sc01_Can_Close");
    EXPECT_TRUE(Shown("Upscreens/Sc01_Can/Sc01_Can_Open"));
}

// Collects the scraps in the order 02, 03, 01. The first two show a close-up of their own, while
// 01, which shows St01_GetPaper_01 when picked up first, opens the board here because it is the
// third.
TEST_F(Stage01KeypadTest, WhicheverScrapComesLastOpensTheBoardInsteadOfItsCloseUp) {
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    Enter("407");
    Play("until text \"鍵が開いた\" 5");
    ReadToEnd();
    Tap("Upscreens/Sc01_Can/Sc01_Can_Close");
    // The broom lies in the can behind the code and is what later reaches the scrap under the
    // bench, so this detour has to come before St01_Paper_03.
    Tap("St01_Broom");
    ReadToEnd();
    Back();
    Tap("Rooms/Room1/Sc01_Chair");
    Tap("St01_Paper_02");
    ReadToEnd();
    Back();
    Back();
    Play("tap BtnMoveRight\nwait 1");
    Tap("Toolbar/Top/ItemBox00");  // the broom, then the scrap under the bench
    Tap("Rooms/Room0/St01_Paper_03");
    Play("until text \"紙切れを手に入れた\" 5");
    EXPECT_EQ(game_->up_screen->now_up, "St01_GetPaper_03");
    ReadToEnd();
    Back();
    Tap("Rooms/Room0/Sc00_Tile");
    Tap("St01_Paper_01");
    Play("until text \"全部そろった\" 5");
    EXPECT_EQ(game_->get_paper, 3);
    EXPECT_EQ(game_->up_screen->now_up, "item_paper_01");
    EXPECT_EQ(Holding(*game_->item, "item_paper_01"), 1);
}

TEST_F(Stage01KeypadTest, TheBarsStayDrawnWhileTheUnlockedCanPlaysItsEvent) {
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    Enter("407");
    // The last digit's pause has already passed, so the bars are being held by the unlocking event
    // and not by the key press. They have to be free again once its text is up.
    ExpectBarsHeld(true);
    Play("until text \"鍵が開いた\" 5");
    ExpectBarsHeld(false);
}

TEST_F(Stage01KeypadTest, AWrongCodeIsRefusedAndTheCanStaysLocked) {
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    Enter("123");
    Play("until text \"番号が違う\" 5");
    EXPECT_FALSE(game_->clear_input_01);
    // The keypad stays active after a miss, so the player can try again.
    EXPECT_TRUE(game_->st01_input_obj_01->ActiveSelf());
}

TEST_F(Stage01KeypadTest, AKeyIsTakenOnceWhileItShowsItsPressedLook) {
    GameObject* key = game_->st01_input_btn_01[4].Get();
    Tap("Upscreens/Sc01_Can/St01_Input_01");
    // Looks at the state right after the press, before the key is released: its sprite is on and
    // the collider of key 7 is off. After 0.2 seconds the look is gone and one 4 has been entered.
    QuickPress("Upscreens/St01_Input_01/Key4");
    EXPECT_TRUE(key->GetComponent<Sprite>()->Enabled());
    EXPECT_FALSE(game_->st01_input_btn_01[7]->GetComponent<BoxCollider2D>()->Enabled());
    Play("wait 0.2");
    EXPECT_FALSE(key->GetComponent<Sprite>()->Enabled());
    EXPECT_EQ(game_->st01_input_01->input_text, "4");
}

// The later steps start where the packaged walkthrough has brought the stage: its script is played
// up to the comment that opens the named step. Its database checks are left to the walkthrough run,
// whose player knows the database file.
class Stage01LateTest : public StoryStageTest {
  protected:
    // Joins the walkthrough's lines up to the named comment into one script and plays it in a
    // single run. Unlike Stage01Test there is no Boot call, so the script itself has to bring the
    // game up to the stage.
    void PlayWalkthroughUpTo(const std::string& marker) {
        std::ifstream in(std::string(VN_CONTENT_DIR) + "/walkthroughs/stage01.play");
        ASSERT_TRUE(in) << "no walkthrough";
        BuildConfig::SetCommandLine({"SetupLoadType=Local"});
        std::string script, line;
        bool found = false;
        while (std::getline(in, line)) {
            // A prefix match, so a marker may be just the beginning of the comment, but its
            // wording has to follow the walkthrough file.
            if (line.rfind("# " + marker, 0) == 0) {
                found = true;
                break;
            }
            if (line.rfind("expect db ", 0) != 0) script += line + "\n";
        }
        // Without this, a reworded comment would make the test play the walkthrough to its end and
        // fail somewhere unrelated.
        ASSERT_TRUE(found) << marker;
        Play(script);
        game_ = Controller<Manager01>();
        ASSERT_NE(game_, nullptr);
    }
    // Expects the toolbox in item box 2. The first tap selects the item, as with the broom in the
    // keypad tests, and the second opens its close-up.
    void OpenToolbox() { Play("tap Toolbar/Top/ItemBox02\nwait 0.3\ntap Toolbar/Top/ItemBox02\nwait 0.3"); }
    void Knob(int k) { Play("tap Upscreens/Common/item_toolbox_01/St01_Input_02/Knob" + std::to_string(k)); }

    Manager01* game_ = nullptr;
};

// Each press restarts the half-second delay. With presses at 0 and about 0.3 seconds, the look at
// 0.6 comes after the first delay would have run out but 0.3 into the second one.
TEST_F(Stage01LateTest, KnobPressesInQuickSuccessionAreCheckedOnceHalfASecondAfterTheLast) {
    PlayWalkthroughUpTo("The toolbox from the inventory");
    OpenToolbox();
    ASSERT_EQ(game_->up_screen->now_up, "item_toolbox_01");
    Knob(1);
    ExpectBarsHeld(true);
    EXPECT_TRUE(game_->btn->top_limiter);
    Play("wait 0.3");
    Knob(2);
    Play("wait 0.3");
    // Past half a second since the first press, but not since the second: no check yet.
    ExpectBarsHeld(true);
    // Now 0.7 seconds after the second press the check has run. The knobs do not hold the answer,
    // so the bars are freed and the input stays in place.
    Play("wait 0.4");
    ExpectBarsHeld(false);
    EXPECT_FALSE(game_->btn->top_limiter);
    EXPECT_TRUE(game_->st01_input_obj_02->ActiveSelf());
}

TEST_F(Stage01LateTest, APieceLeavingItsPlaceClearsItsFlagAndAllFourFreezeThePieces) {
    PlayWalkthroughUpTo("Each piece goes onto its dashed place");
    ASSERT_EQ(game_->up_screen->now_up, "item_paper_01");
    const std::string piece = "Upscreens/Common/item_paper_01/Piece";
    // These are the screen coordinates of the first piece's place; the later drags use the places
    // of the other three.
    Play("drag " + piece + "0 275 842 0.4");
    EXPECT_TRUE(game_->pazzle_flug[0]);
    Play("drag " + piece + "0 285 512 0.4");  // back where it lay
    EXPECT_FALSE(game_->pazzle_flug[0]);
    // Three pieces lie in place while piece 0 is away, so the paper must not be joined yet.
    Play("drag " + piece + "1 445 842 0.4\ndrag " + piece + "2 275 722 0.4\ndrag " + piece + "3 445 722 0.4");
    EXPECT_FALSE(game_->item->ItemHaving("item_paper_02"));
    Play("drag " + piece + "0 275 842 0.4");
    // The freeze is expected at once, before the text arrives, so no piece can be pulled away
    // while the pieces are being joined.
    for (const auto& p : game_->st01_get_paper) EXPECT_TRUE(p->GetComponent<DragMoveObject>()->pause_flg);
    Play("until text \"紙がひとつになった\" 5");
    EXPECT_TRUE(game_->item->ItemHaving("item_paper_02"));
    EXPECT_FALSE(game_->item->ItemHaving("item_paper_01"));
}

TEST_F(Stage01LateTest, APieceDroppedNearItsPlaceSnapsIntoItAndNoOtherPlaceTakesIt) {
    PlayWalkthroughUpTo("Each piece goes onto its dashed place");
    const std::string board = "Upscreens/Common/item_paper_01/";
    // Looks the object up afresh and reads its local position, so a piece and its place, both
    // under the board, can be compared directly.
    auto at = [&](const std::string& name) {
        return engine().Scenes().FindObject(board + name)->transform.LocalPosition();
    };
    // Dropped 30 to the right of and 22 below the place at 275, 842. Snapping has to make both
    // coordinates equal to the place's, not just close.
    Play("drag " + board + "Piece0 305 820 0.4\nwait 0.1");  // a little right of and below its place
    EXPECT_EQ(at("Piece0").x, at("Place0").x);
    EXPECT_EQ(at("Piece0").y, at("Place0").y);
    EXPECT_TRUE(game_->pazzle_flug[0]);
    // The third place is at 275, 722, so this drop is 25 and 22 away from it, near enough to snap
    // if the place belonged to this piece.
    Play("drag " + board + "Piece1 300 700 0.4\nwait 0.1");  // as near the third piece's place
    // Local x is the screen x less 360, so a piece left at 300 reads -60.
    EXPECT_EQ(at("Piece1").x, 300 - 360) << "stays where it was dropped";
    EXPECT_FALSE(game_->pazzle_flug[1]);
    EXPECT_FALSE(game_->pazzle_flug[2]);
}

// Walks through the clear one press at a time: the thanks set clear_flg, the next back press
// brings the follow-up text and clear_flg_2, and the one after that brings the clear button.
TEST_F(Stage01LateTest, TheFollowUpComesOnceAndEachBackPressAdvancesTheClearByOneStep) {
    PlayWalkthroughUpTo("The case goes to the scissors");
    EXPECT_EQ(game_->get_case_flg, 2);
    Tap("Rooms/Room0/Sc00_Chara");
    Play("until text \"ありがとう\" 6");
    EXPECT_TRUE(game_->clear_flg);
    EXPECT_FALSE(game_->clear_flg_2);
    EXPECT_FALSE(game_->item->ItemHaving("item_case_01"));
    ReadToEnd();
    Back();
    Play("until text \"ヴァルネロを一つ取り戻した\" 6");
    EXPECT_TRUE(game_->clear_flg_2);
    EXPECT_FALSE(Shown("BtnClear"));
    // Still the value from before the case was handed over; the follow-up does not advance it.
    EXPECT_EQ(game_->get_case_flg, 2);
    ReadToEnd();
    Back();
    Play("until active BtnClear 10\nexpect pref ClearStage1 Clear");
}

TEST_F(Stage01LateTest, TheBarsStayDrawnWhileTheKeyTakesTheLockOffTheBag) {
    PlayWalkthroughUpTo("The box opens in its own close-up");
    Play(
        "tap St01_Box_Close\nwait 0.3\ntap St01_Key\ntap BtnTap until active BtnBack 10\ntap BtnBack\nwait "
        "0.3\n"
        "tap BtnMoveRight\nwait 1\ntap Rooms/Room0/Sc00_Bag\nwait 0.3\ntap St01_Lock\nwait 0.3");
    // The lock has just been tapped and its text is not up yet, so the bars are checked in the
    // middle of the event.
    ExpectBarsHeld(true);
    Play("until text \"錠前が外れた\" 5");
    ExpectBarsHeld(false);
}

// From the case handed over to the clear panel, nothing but the talk's buttons takes a tap: not the
// faded top bar (menu, hint, item boxes), not the room, not a back press while a step is under way.
TEST_F(Stage01LateTest, TheClearSequenceTakesNoTapButTheTalksAndIsStoredOnceReached) {
    PlayWalkthroughUpTo("The case goes to the scissors");
    // Taps targets in the bar and the room and expects no change. The open close-up is read at
    // each call, because it differs between the steps of the sequence.
    const auto expect_deaf = [this] {
        const std::string open = game_->up_screen->now_up;
        for (const char* target : {"Toolbar/Top/BtnMenuShow", "Toolbar/Top/BtnHintMenuShow",
                                   "Toolbar/Top/ItemBox00", "Rooms/Room0/Sc00_Bag"})
            Tap(target);
        EXPECT_FALSE(Shown("Menu/Card"));
        EXPECT_FALSE(Shown("Hint/Card"));
        EXPECT_EQ(game_->up_screen->now_up, open);
    };
    Tap("Rooms/Room0/Sc00_Chara");
    // Checked before the thanks are even shown: the clear is stored when the case is handed over,
    // so leaving during the sequence does not lose it.
    Play("expect pref ClearStage1 Clear");
    expect_deaf();
    Play("until text \"ありがとう\" 6");
    expect_deaf();
    ReadToEnd();
    Back();
    ExpectBarsHeld(true);
    Tap("BtnMoveLeft");  // while the step is under way
    // Room 0 is still showing, so the arrow was ignored.
    EXPECT_EQ(game_->screen->now_screen, 0);
    expect_deaf();
    Play("until text \"ヴァルネロを一つ取り戻した\" 6");
    expect_deaf();
    EXPECT_FALSE(Shown("BtnClear"));
    ReadToEnd();
    Back();
    Play("until active BtnClear 10");
}

TEST_F(Stage01LateTest, TheBackPressShutsEveryOpenContainerWithoutASound) {
    // Describes how one container is reached, opened and heard. An empty shut view means that no
    // tap opens it and the test uses the stage's own toggle.
    struct Container {
        int room;            // where its close-up is opened from; -1: an item box
        const char* opener;  // the room object, or the held item
        const char* shut;    // the view tapped to open it
        const char* open;
        const char* effect;
    };
    const Container containers[] = {
        {0, "Rooms/Room0/Sc00_Bag", "Upscreens/Sc00_Bag/Sc00_Bag_Close", "Upscreens/Sc00_Bag/Sc00_Bag_Open",
         "comm_zipper"},
        {1, "Rooms/Room1/Sc01_Can", "Upscreens/Sc01_Can/Sc01_Can_Close", "Upscreens/Sc01_Can/Sc01_Can_Open",
         "comm_open_01"},
        {1, "Rooms/Room1/Sc01_Box", "", "Upscreens/Sc01_Box/Sc01_Box_Open", "comm_open_01"},
        {-1, "item_box_01", "St01_Box_Close", "St01_Box_Open", "st01_box_open"},
        {-1, "item_toolbox_01", "St01_Tool_Close", "St01_Tool_Open", "comm_open_02"},
    };
    // At this step both held containers, the box and the toolbox, are in the inventory and the bag
    // and the can are unlocked, so one playthrough serves the whole table.
    PlayWalkthroughUpTo("The case goes to the scissors");
    for (const Container& c : containers) {
        SCOPED_TRACE(c.opener);
        if (c.room >= 0) {
            // Moves when the container is in the other room. This works from row to row because
            // the back press at the end of the loop leaves no close-up open.
            if (game_->screen->now_screen != c.room)
                Play(c.room == 1 ? "tap BtnMoveLeft\nwait 1" : "tap BtnMoveRight\nwait 1");
            Tap(c.opener);
        } else {
            const auto& boxes = game_->item->box_state;
            // The position of the item's name in box_state is the number of the item box to tap,
            // so the test does not depend on the order in which items were picked up.
            const auto box = std::find(boxes.begin(), boxes.end(), c.opener) - boxes.begin();
            ASSERT_LT(box, std::ptrdiff_t(boxes.size()));
            // Whether an item is already selected decides how many taps open it, so this taps
            // until the close-up is up and gives up after three.
            for (int i = 0; i < 3 && game_->up_screen->now_up != c.opener; ++i)
                Tap("Toolbar/Top/ItemBox0" + std::to_string(box));
        }
        // Keeps what follows the last slash: "Rooms/Room0/Sc00_Bag" becomes "Sc00_Bag". For
        // "item_box_01" rfind returns npos, and npos + 1 wraps to 0, so the whole name is kept.
        ASSERT_EQ(game_->up_screen->now_up,
                  std::string(c.opener).substr(std::string(c.opener).rfind('/') + 1));
        if (*c.shut)
            Tap(c.shut);
        else
            game_->Sc01_Open_Box(true, false);  // shut for good in this stage: opened by its toggle
        GameObject* open = engine().Scenes().FindObject(c.open);
        ASSERT_TRUE(open && open->ActiveInHierarchy());
        // Counted after the opening, so its sound is included and a later difference can come from
        // the shutting alone.
        const int sounded = Played(c.effect);
        Back();
        EXPECT_EQ(game_->up_screen->now_up, "");
        // ActiveSelf and not ActiveInHierarchy: with the close-up gone the view would be hidden
        // anyway, but it has to be switched off itself or the container would appear open the next
        // time.
        EXPECT_FALSE(open->ActiveSelf());
        EXPECT_EQ(Played(c.effect), sounded);
    }
}

struct SceneryCase {
    const char* before;  // what the player does first: a move, a close-up, an earlier talk
    const char* tapped;
    const char* answer;
};

// Every answer stands over "TextUp" or a close-up, so the back button closes it and the room, which
// the next case taps, takes taps again.
TEST_F(Stage01Test, SceneryAnswersWithItsTextAndBackClosesIt) {
    // The rows run in order within one playthrough and build on each other. The second talk gets
    // another answer because the first has taken place, and the rows after the move left stay in
    // that room without moving again.
    const SceneryCase cases[] = {
        {"", "Rooms/Room0/St01_Paper_03", "ベンチの下に紙切れ"},
        {"", "Rooms/Room0/Sc00_Chara", "ヴァルネロはね"},
        {"", "Rooms/Room0/Sc00_Chara", "ケースは見つかった"},  // talking again without the case
        {"tap Rooms/Room0/Sc00_Bag\nwait 0.3", "Upscreens/Sc00_Bag/St01_Lock", "鍵がかかっている"},
        {"tap BtnMoveLeft\nwait 1", "Rooms/Room1/Sc01_Ticket", "古い券売機"},
        {"tap Rooms/Room1/Sc01_Box\nwait 0.3", "Upscreens/Sc01_Box/Sc01_Box_Close", "しっかり閉じていて"},
        {"tap Rooms/Room1/Sc01_Box\nwait 0.3", "Upscreens/Sc01_Box/St01_String", "ひもが結んである"},
    };
    PastIntro();
    for (const SceneryCase& c : cases) {
        SCOPED_TRACE(c.tapped);
        if (*c.before) Play(c.before);
        Tap(c.tapped);
        Play(std::string("until text \"") + c.answer + "\" 5");
        ReadToEnd();
        Back();
        EXPECT_EQ(game_->up_screen->now_up, "");
        // The left room offers the arrow to the right and the other room the arrow to the left, so
        // one of them is enough to show that the player is back in a room.
        EXPECT_TRUE(Shown("BtnMoveLeft") || Shown("BtnMoveRight"));
    }
}

TEST_F(Stage01Test, TheDirtTextNoLongerSoftLocksTheWaitingRoom) {
    PastIntro();
    Tap("Rooms/Room0/Sc00_Dirt");
    Play("until text \"床が汚れている\" 5");
    EXPECT_EQ(game_->up_screen->now_up, "TextUp");
    ReadToEnd();
    Back();
    // The tap that matters: with the text closed, the room has to react to another object again.
    Tap("Rooms/Room0/Sc00_Chara");
    Play("until text \"ヴァルネロはね\" 5");
}

// The log text is taller than its window once a few talks are in; scrolled to its end, its hidden top
// reached over the cross.
TEST_F(Stage01Test, AScrolledBackLogStillClosesByItsCross) {
    ReadToEnd();
    Tap("BtnBackLogShow");
    ASSERT_TRUE(Shown("BackLog"));
    auto* log = engine().Scenes().FindObject("BackLog")->GetComponent<UI_BackLog>();
    Label* text = log->label_log.Get();
    // Twelve long entries make the text higher than two windows, whatever the intro has already
    // logged.
    for (int i = 0; i < 12; ++i) log->LogEntry("はさみ:", "最終列車まで、まだ少し時間がある。");
    Play("wait 0.1");
    // More than twice the window's height means that, scrolled to the end, over one full window
    // height of text lies hidden above it, enough to reach the cross.
    ASSERT_GT(text->size.y, 2 * log->view->ViewRect()->h);
    log->view->ScrollTo(1);
    // Gives the scrolled position a moment to take effect before the tap is sent.
    Play("wait 0.1");
    Tap("BtnBackLogClose");
    EXPECT_FALSE(Shown("BackLog"));
}

}  // namespace
}  // namespace vn::test
