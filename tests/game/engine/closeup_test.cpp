// Close-up views: the stack the back button walks, and what the back and close buttons close.
#include "game/engine/ScreenManager.h"
#include "tests/game/engine/StageContentTest.h"

namespace vn::test {
namespace {

// Plays taps through the test stage and checks three things together: the close-up names
// UpscreenManager keeps, where the views stand, and which buttons and blockers are active.
class CloseUps : public StageContentTest {
  protected:
    // Close-ups are parked beside the screen rather than switched off, so their position tells
    // which one shows: x is 360 for the open view and above 720 for a parked one. The object must
    // exist, as the pointer is used unchecked.
    float ViewX(const std::string& name) {
        return engine().Scenes().FindObject(name)->transform.Position().x;
    }
};

TEST_F(CloseUps, TheBackButtonWalksTheStackThenRestoresTheMoveButtons) {
    StartStage("TestStage");
    Play("tap Rooms/Room0/Sc00_Clock\nwait 0.1\ntap Upscreens/Sc00_Clock/Sc00_Dial");
    EXPECT_EQ(Ups().now_up, "Sc00_Dial");
    EXPECT_EQ(Ups().prev_up, "Sc00_Clock");
    // up_data is the stack with the oldest view first. now_up names its last entry and prev_up the
    // one below, so after one step back prev_up is empty.
    EXPECT_EQ(Ups().up_data, (std::vector<std::string>{"Sc00_Clock", "Sc00_Dial"}));
    EXPECT_FLOAT_EQ(ViewX("Upscreens/Sc00_Dial"), 360);
    EXPECT_GT(ViewX("Upscreens/Sc00_Clock"), 720) << "the view underneath is parked again";

    Play("tap BtnBack");
    EXPECT_EQ(Ups().now_up, "Sc00_Clock");
    EXPECT_EQ(Ups().prev_up, "");
    EXPECT_EQ(Ups().up_data, (std::vector<std::string>{"Sc00_Clock"}));
    EXPECT_FLOAT_EQ(ViewX("Upscreens/Sc00_Clock"), 360);
    EXPECT_GT(ViewX("Upscreens/Sc00_Dial"), 720);
    EXPECT_TRUE(Shown("BtnBack"));

    // Closing the last view empties the stack, swaps the back button for the move buttons and
    // lifts the blocker over the rooms.
    Play("tap BtnBack\nexpect active BtnMoveLeft\nexpect inactive BtnBack");
    EXPECT_EQ(Ups().now_up, "");
    EXPECT_TRUE(Ups().up_data.empty());
    EXPECT_FALSE(Shown("Rooms/Blocker")) << "the screens take taps again";
}

TEST_F(CloseUps, CloseOverTheTextBackdropClosesEveryCloseUp) {
    StartStage("TestStage");
    Play(
        "tap Rooms/Room0/Sc00_Clock\ntap Upscreens/Sc00_Clock/St99_Note\n"
        "expect text \"時計は七時\"\nexpect active BtnClose");
    ASSERT_EQ(Ups().now_up, "TextUp");
    // BtnClose clears the whole stack at once, whereas BtnBack in the next test goes back one
    // level.
    Play("tap BtnClose\nexpect inactive UI/Toolbar/Bottom/TextFrame");
    EXPECT_EQ(Ups().now_up, "");
    EXPECT_TRUE(Ups().up_data.empty()) << "the clock under the backdrop closed too";
}

TEST_F(CloseUps, BackOverAnotherCloseUpOnlyClosesTheText) {
    StartStage("TestStage");
    Play(
        "tap Rooms/Room0/Sc00_Bag\ntap Upscreens/Sc00_Bag/Sc00_Bag_Close\ntap "
        "Upscreens/Sc00_Bag/Sc00_Bag_Open/St99_Key\n"
        "expect text \"小さな鍵\"");
    // The pickup opens as a close-up of its own on top of the bag. While it shows, item_get_flg
    // and item_limiter are set, and going back must clear both or the item boxes would stay
    // locked.
    EXPECT_EQ(Ups().now_up, "item_key_01");
    EXPECT_TRUE(Game()->item_get_flg);
    EXPECT_TRUE(Buttons().item_limiter) << "the item boxes wait while a pickup shows";

    Play("tap BtnBack\nexpect inactive UI/Toolbar/Bottom/TextFrame");
    EXPECT_EQ(Ups().now_up, "Sc00_Bag") << "back returns to the bag the key lay in";
    EXPECT_FALSE(Game()->item_get_flg);
    EXPECT_FALSE(Buttons().item_limiter);
}

TEST_F(CloseUps, TheBagOpensAndClosesWithItsSound) {
    StartStage("TestStage");
    Play("tap Rooms/Room0/Sc00_Bag\ntap Upscreens/Sc00_Bag/Sc00_Bag_Close");
    EXPECT_TRUE(Shown("Upscreens/Sc00_Bag/Sc00_Bag_Open"));
    EXPECT_FALSE(Shown("Upscreens/Sc00_Bag/Sc00_Bag_Close"));
    Play("tap Upscreens/Sc00_Bag/Sc00_Bag_Open");
    EXPECT_FALSE(Shown("Upscreens/Sc00_Bag/Sc00_Bag_Open"));
    EXPECT_TRUE(Shown("Upscreens/Sc00_Bag/Sc00_Bag_Close"));
    // One sound for opening and one for closing.
    EXPECT_EQ(Played("comm_zipper"), 2);
}

TEST_F(CloseUps, AnUnknownCloseUpShowsNothingButTheBackButton) {
    StartStage("TestStage");
    // The name is recorded although no view matches it, which leaves the back button something to
    // close and the player a way out.
    Game()->UpscreenShow("NoSuchView", UpscreenMode::SoundOff);
    engine().Frame();
    EXPECT_EQ(Ups().now_up, "NoSuchView");
    EXPECT_TRUE(Shown("BtnBack"));
    Play("tap BtnBack\nexpect active BtnMoveLeft");
    EXPECT_EQ(Ups().now_up, "");
}

// A script that shows a text over the room would leave the move buttons where tap and back belong.
TEST_F(CloseUps, ATextShownOverNoCloseUpGetsTheBackdropAndClosesByBack) {
    StartStage("TestStage");
    ExpectErrors();
    Game()->TextShow("Stage", 4);
    EXPECT_EQ(Logged("shown over no close-up"), 1);
    EXPECT_EQ(Ups().now_up, "TextUp");
    // The text may need more than one tap before the back button appears, so the tap is repeated
    // until it does.
    Play("tap BtnTap until active BtnBack 10\ntap BtnBack\nexpect inactive UI/Toolbar/Bottom/TextFrame");
    EXPECT_EQ(Ups().now_up, "");
    Play("wait 0.3\ntap Rooms/Room0/Sc00_Clock");
    EXPECT_EQ(Ups().now_up, "Sc00_Clock") << "the room takes taps again";
}

// Back and the left arrow share one spot: a quick second tap meant for back must not move the player.
TEST_F(CloseUps, TheArrowThatTakesBacksPlaceIgnoresTapsForAMoment) {
    StartStage("TestStage");
    // The arrow is tapped straight after back, with no wait, and the room stays 0. After a wait of
    // 0.3 the same tap moves to room 1.
    Play("tap Rooms/Room0/Sc00_Clock\nwait 0.3\ntap BtnBack\ntap BtnMoveLeft");
    EXPECT_EQ(Game()->screen->now_screen, 0);
    Play("wait 0.3\ntap BtnMoveLeft");
    EXPECT_EQ(Game()->screen->now_screen, 1);
}

}  // namespace
}  // namespace vn::test
