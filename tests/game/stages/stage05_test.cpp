// Stage 5 through the real scene and real taps: the pass case of the intro, the switch box's levers
// and the lit board, the pass machine's keypad and its error window, and who may see the pass.
#include <string>
#include <vector>

#include "game/stages/Manager05.h"
#include "platform/player/Player.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

// Plays stage 5 by script and checks the outcome in the controller's flags, the held items, the
// saved records and the objects on show. SetUp boots through the title and stops with the intro's
// first text still open, so a test either examines the intro or calls PastIntro first. The helpers
// chain: each starts where an earlier one left the view, and OpenSwitchBox ends at the open box in
// the second room. The parameterised classes below reuse this fixture to run one body over several
// orders or places.
class Stage05Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        // Set before the script starts Boot, so both load types are already Local when the scenes
        // come up.
        BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        Play("start Boot\nuntil scene Title 30\nstart Stage05\nuntil text \"ロッカーの並ぶ通路\" 10");
        game_ = Controller<Manager05>();
        ASSERT_NE(game_, nullptr);
    }
    // Two rounds are needed. Closing the intro's text opens the pass case, and that brings up a
    // second text with a back press of its own.
    void PastIntro() {
        ReadToEnd();
        Back();
        ReadToEnd();
        Back();
    }
    void Dismiss() {
        ReadToEnd();
        Back();
    }
    // The key from the bag's dial lock, the switch box unlocked and opened.
    void OpenSwitchBox() {
        Tap("Rooms/Room0/Sc04_Bag");
        // The number of taps sets each dial: one on Dial0, three on Dial1, none on Dial2 and two
        // on Dial3.
        for (const char* dial : {"Dial0", "Dial1", "Dial1", "Dial1", "Dial3", "Dial3"})
            Play(std::string("tap Upscreens/Sc04_Bag/St05_Input_02/") + dial);
        Play("until text \"鍵が開いた\" 5");
        ReadToEnd();
        Tap("Sc04_Bag_Close");
        Tap("St05_Key");
        Dismiss();
        // The switch box is in Room1, so the view moves left first. Callers are left in that room
        // and need BtnMoveRight to get back to the board.
        Play("tap BtnMoveLeft\nwait 1");
        Tap("Rooms/Room1/Sc05_Switch");
        Tap("St05_Lock");
        Play("until text \"鍵が開いた\" 5");
        ReadToEnd();
        Tap("Sc05_Switch_Close");
    }
    void Pull(const std::string& lever) { Play("tap " + lever + "\nwait 1.5"); }
    // Needs the machine's close-up already open. The short wait after each key keeps the presses
    // apart.
    void TypeCode(const std::string& digits) {
        for (char d : digits) Play(std::string("tap Upscreens/Sc04_Window/Key") + d + "\nwait 0.2");
    }
    // The pass issued, taken, and put into the opened case.
    void PassIntoCase() {
        Tap("Rooms/Room0/Sc04_Window");
        TypeCode("2745");
        Play("until text \"定期券が出てきた\" 5");
        ReadToEnd();
        Tap("St05_Pass");
        Dismiss();
        // Taking the pass moves the selection off the case, so the first tap selects the case in
        // box 0 and the second opens its close-up. The pass in box 1 is then selected before the
        // tap that puts it in.
        Tap("Toolbar/Top/ItemBox00");
        Tap("Toolbar/Top/ItemBox00");
        Tap("Upscreens/Common/item_passcase_02/St05_Hint");
        Tap("Toolbar/Top/ItemBox01");
        Tap("St05_Hint_Case");
        Play("until text \"定期入れに入れた\" 5");
        Dismiss();
    }
    // Index i stands for BoardBlack i, and true means that cover still hides its part. A fully lit
    // board is therefore four times false.
    std::vector<bool> CoversShown() {
        std::vector<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown.push_back(Shown("Upscreens/Sc04_Board/BoardBlack" + std::to_string(i)));
        return shown;
    }
    bool TextOpen() { return Shown("Toolbar/Bottom/TextFrame"); }

    Manager05* game_ = nullptr;
};

TEST_F(Stage05Test, TheCaseIsHeldFromTheIntrosLineAndOpensAtItsEnd) {
    Play("tap BtnTap until text \"あずかってる\" 10");
    EXPECT_EQ(Holding(*game_->item, "item_passcase_01"), 1);
    EXPECT_EQ(game_->item->ItemState(), "") << "handed over silently, not in hand";
    EXPECT_EQ(game_->up_screen->now_up, "item_passcase_01");
    Play("tap BtnTap until text \"ヴァルネロの\" 10");
    EXPECT_EQ(game_->up_screen->now_up, "TextUp") << "the line with \"text_up\" brings the backdrop back";
    ReadToEnd();
    Back();
    Play("until text \"定期券の窓は空っぽだ\" 5");
    // Both counts matter: the intro's end must take the shut case as well as give the open one.
    EXPECT_EQ(Holding(*game_->item, "item_passcase_01"), 0);
    EXPECT_EQ(Holding(*game_->item, "item_passcase_02"), 1);
    // The state can carry a suffix after the id, as item_obento_01_use does in stage 6, so the id
    // is searched for and not compared whole.
    EXPECT_NE(game_->item->ItemState().find("item_passcase_02"), std::string::npos);
    EXPECT_EQ(game_->up_screen->now_up, "item_passcase_02");
    EXPECT_TRUE(game_->intro_flg);
}

// The case's own close-up also opens it: opened that way during the intro, the intro's end took a
// case that was no longer there and gave a second open one.
TEST_F(Stage05Test, TheCaseOpenedDuringTheIntroIsNotOpenedAgainAtItsEnd) {
    Play("tap BtnTap until text \"あずかってる\" 10");
    game_->GetPasscase02();
    ASSERT_EQ(Holding(*game_->item, "item_passcase_02"), 1);
    Play("tap BtnTap until active BtnBack 30");
    Back();
    // A count of 2 would mean that the intro's end had handed out a second open case.
    EXPECT_EQ(Holding(*game_->item, "item_passcase_02"), 1);
    EXPECT_EQ(Holding(*game_->item, "item_passcase_01"), 0);
}

struct LeverOrder {
    const char* first;
    std::vector<bool> covers_after_first;  // which of the board's four covers still show
    const char* second;
};

// Runs the same body for both orders, so the levers may differ in which covers they clear but not
// in what the pair does.
class Stage05LeverTest : public Stage05Test, public ::testing::WithParamInterface<LeverOrder> {};

TEST_P(Stage05LeverTest, OneLeverIsSilentTheSecondLightsTheBoardWhichOpensOnceAtTheNextArrival) {
    const LeverOrder& order = GetParam();
    PastIntro();
    OpenSwitchBox();
    Pull(order.first);
    EXPECT_EQ(CoversShown(), order.covers_after_first);
    EXPECT_FALSE(Shown("Rooms/Room0/Sc04_Board/Lit"));
    EXPECT_FALSE(TextOpen());
    EXPECT_EQ(game_->board_flg, 0);
    EXPECT_EQ(Stat("St05_CheckSwitch"), "");
    Play(std::string("tap ") + order.second + "\nuntil text \"明かりがついた\" 5");
    EXPECT_EQ(CoversShown(), std::vector<bool>(4, false));
    EXPECT_TRUE(Shown("Rooms/Room0/Sc04_Board/Lit")) << "the room's board lights with its close-up";
    EXPECT_EQ(game_->board_flg, 1);
    EXPECT_EQ(Stat("St05_CheckSwitch"), "OPEN");
    Dismiss();
    // The move right arrives in the board's room. board_flg goes from 0 in the dark to 1 when lit,
    // then to 2 once the arrival has opened the close-up, and 2 is what stops a later arrival from
    // opening it again.
    Play("tap BtnMoveRight\nuntil text \"掲示板が光った\" 5");
    EXPECT_EQ(game_->up_screen->now_up, "Sc04_Board");
    EXPECT_EQ(game_->board_flg, 2);
    Dismiss();
    Play("tap BtnMoveLeft\nwait 1\ntap BtnMoveRight\nwait 1");
    EXPECT_EQ(game_->up_screen->now_up, "") << "the board opens by itself once";
}

// The two masks are complements. Lever 0201 clears covers 0 and 2 and lever 0302 clears 1 and 3,
// so either order ends with all four gone.
INSTANTIATE_TEST_SUITE_P(
    EitherLeverFirst, Stage05LeverTest,
    ::testing::Values(LeverOrder{"St05_Lever_0201", {false, true, false, true}, "St05_Lever_0302"},
                      LeverOrder{"St05_Lever_0302", {true, false, true, false}, "St05_Lever_0201"}));

// A pulled lever took a second pull, and a second pull of the same lever lit a board with two of
// its covers still dark.
TEST_F(Stage05Test, APulledLeverCannotBePulledAgain) {
    PastIntro();
    OpenSwitchBox();
    GameObject* lever = engine().Scenes().FindObject("St05_Lever_0201");
    ASSERT_NE(lever, nullptr);
    Vec2 at;
    // The point is taken before the pull, and the second tap goes to that point and not to the
    // name. It lands where the lever stood even if the object has moved or been switched off.
    ASSERT_TRUE(Player::ScreenPointOf(*lever, at));
    Pull("St05_Lever_0201");
    Play("tap " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 1.5");
    // A second accepted pull would make this 2, which is the count that lights the board.
    EXPECT_EQ(game_->switch_count, 1);
    EXPECT_EQ(game_->board_flg, 0);
    EXPECT_EQ(CoversShown(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Stat("St05_CheckSwitch"), "");
}

TEST_F(Stage05Test, DigitsTypedOnTheMachineAreGoneAfterAnyBackPress) {
    // One, two and three digits are tried, but not four, because the fourth digit sends the code
    // to be checked.
    const char* typed[] = {"2", "27", "274"};
    PastIntro();
    for (const char* digits : typed) {
        SCOPED_TRACE(digits);
        Tap("Rooms/Room0/Sc04_Window");
        TypeCode(digits);
        ASSERT_EQ(game_->st05_input_01->input_text, digits);
        Back();
        // The text and its counter are separate fields, so both have to be cleared. A leftover
        // count would make the next code end too early.
        EXPECT_EQ(game_->st05_input_01->input_text, "");
        EXPECT_EQ(game_->st05_input_01->input_cnt, 0);
    }
    // Were the earlier digits kept, the code would not be the code.
    Tap("Rooms/Room0/Sc04_Window");
    TypeCode("2745");
    Play("until text \"定期券が出てきた\" 6");
    EXPECT_TRUE(Shown("Upscreens/Sc04_Window/St05_Pass"));
}

TEST_F(Stage05Test, AWrongCodeShowsTheErrorWindowUntilItIsTappedOrTheNextBackPress) {
    const char* dismissals[] = {"tap St05_Error_Window", "tap BtnBack"};
    PastIntro();
    for (const char* dismissal : dismissals) {
        SCOPED_TRACE(dismissal);
        Tap("Rooms/Room0/Sc04_Window");
        TypeCode("1111");
        Play("wait 0.5");
        EXPECT_FALSE(Shown("Upscreens/Sc04_Window/St05_Error_Window")) << "a second's pause comes first";
        Play("until text \"番号がちがう\" 2");
        EXPECT_TRUE(Shown("Upscreens/Sc04_Window/St05_Error_Window"));
        ReadToEnd();
        Play(std::string(dismissal) + "\nwait 0.3");
        EXPECT_FALSE(Shown("Upscreens/Sc04_Window/St05_Error_Window"));
        // A tap on the error window leaves the machine's close-up up, while BtnBack may have
        // closed it already. Each round must end with nothing up, or the next could not tap the
        // window in the room.
        if (game_->up_screen->now_up == "Sc04_Window") Back();
        ASSERT_EQ(game_->up_screen->now_up, "");
    }
}

// A place in the room where the pass in its case is shown, and the St05_CheckPass value expected
// afterwards. An empty value means that nothing was recorded.
struct ShowPassCase {
    const char* where;
    const char* check_pass;  // the record the showing leaves
};

class Stage05ShowPassTest : public Stage05Test, public ::testing::WithParamInterface<ShowPassCase> {};

TEST_P(Stage05ShowPassTest, ThePassInItsCaseIsShownOnceAndOnlyTheDogRecordsIt) {
    const ShowPassCase& c = GetParam();
    PastIntro();
    // Tapped before the pass exists, the bag just gives its text and stays, so its later
    // disappearance comes from the showing.
    Tap("Rooms/Room0/St05_Bag");
    Play("until text \"ご主人のカバンだよ\" 5");
    Dismiss();
    PassIntoCase();
    // The flag is 1 once the pass sits in its case and 2 once it has been shown.
    ASSERT_EQ(game_->get_pass_flg, 1);
    Tap(c.where);
    Play("until text \"ご主人の定期券！\" 5");
    EXPECT_FALSE(Shown("Rooms/Room0/St05_Bag"));
    EXPECT_EQ(game_->get_pass_flg, 2);
    EXPECT_EQ(Stat("St05_CheckPass"), c.check_pass);
    Dismiss();
    // After the showing the dog has a new line and writes nothing. For the bag case the record
    // thus stays empty even though the dog has now been tapped too.
    Tap("Rooms/Room0/Sc04_Chara");
    Play("until text \"ぼくの首輪、どこかなあ\" 5");
    EXPECT_EQ(Stat("St05_CheckPass"), c.check_pass);
    Dismiss();
    Tap("Rooms/Room0/St05_Choker");
    Play("until text \"ヴァルネロの首輪を見つけた\" 5");
}

INSTANTIATE_TEST_SUITE_P(DogOrBag, Stage05ShowPassTest,
                         ::testing::Values(ShowPassCase{"Rooms/Room0/Sc04_Chara", "OPEN"},
                                           ShowPassCase{"Rooms/Room0/St05_Bag", ""}));

}  // namespace
}  // namespace vn::test
