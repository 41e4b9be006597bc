// Stage 4 through the real scene and real taps: the coin keypad's keys, the nippers' two cuts in
// either order, the book's page kept for one back press, the train's arrival and the bill's line.
#include <set>

#include "game/engine/ScreenManager.h"
#include "game/stages/Manager04.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

// Drives Stage 4 by scripted taps and then reads the outcome from the Manager04 instance, its
// keypad and the scene's objects. SetUp stops at the first intro text, so a test that taps the
// room calls PastIntro first. The helpers build on each other: OpenKeypad needs the bare room, and
// the wire cutters need nippers already in the item boxes. An ASSERT inside a helper leaves just
// that helper, so the test body carries on after the failure is recorded.
class Stage04Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        Play("start Boot\nuntil scene Title 30\nstart Stage04\nuntil text \"そわそわ\" 10");
        game_ = Controller<Manager04>();
        ASSERT_NE(game_, nullptr);
    }
    // The intro, then the pigeon's arrival after it.
    void PastIntro() {
        // Two texts stand in the way: the intro, then the pigeon's, which comes up after the intro
        // is closed. Waiting for the second before reading on keeps it from covering the room in
        // the middle of a test.
        ReadToEnd();
        Back();
        Play("until text \"鳩が一羽\" 5");
        ReadToEnd();
        Back();
    }
    // Gives the item and checks that it is also the selected one, since the tests go straight on
    // to use it.
    void Hold(const std::string& id) {
        game_->ItemGet(id, true);
        ASSERT_NE(game_->item->ItemState().find(id), std::string::npos);
    }
    // Finds the box the item sits in and taps it unless it is already selected, because another
    // tap on a selected box can open the item's close-up instead. The index becomes the last digit
    // of the object's name: an item at index 3 means ItemBox03. An item that isn't held gives an
    // index equal to the size, which the ASSERT stops before the tap.
    void SelectHeld(const std::string& id) {
        const auto& boxes = game_->item->box_state;
        const auto box = std::find(boxes.begin(), boxes.end(), id) - boxes.begin();
        ASSERT_LT(box, std::ptrdiff_t(boxes.size())) << id;
        if (game_->item->ItemState().find(id) == std::string::npos)
            Tap("Toolbar/Top/ItemBox0" + std::to_string(box));
    }
    void OpenKeypad() {
        Tap("Rooms/Room0/Sc02_Box");
        Tap("Upscreens/Sc02_Box/St04_Input");
        ASSERT_EQ(game_->up_screen->now_up, "St04_Input");
    }
    // A key's light is its sprite being enabled. A key that can't be found reads as unlit.
    bool Lit(int key) {
        GameObject* o = engine().Scenes().FindObject("Upscreens/St04_Input/Key" + std::to_string(key));
        return o && o->GetComponent<Sprite>()->Enabled();
    }
    // A key takes presses while its collider is enabled, which is separate from its light: after a
    // wrong total the unpressed keys are locked as well.
    bool Pressable(int key) {
        GameObject* o = engine().Scenes().FindObject("Upscreens/St04_Input/Key" + std::to_string(key));
        return o && o->GetComponent<Collider2D>()->Enabled();
    }
    // Gives -1 for a missing object, a value no panel is expected to have, so a wrong path fails
    // the lower bounds and exact checks.
    float Alpha(const std::string& path) {
        GameObject* o = engine().Scenes().FindObject(path);
        return o ? o->GetComponent<Panel>()->alpha : -1;
    }
    // Works from either screen: the office wire is on screen 0 and the window's on screen 1, and
    // the move is made just when the other one is showing. Closing the text at the end lets the
    // next cut start with a move.
    void CutOfficeWire() {
        if (game_->screen->now_screen != 0) Play("tap BtnMoveRight\nwait 1");
        Tap("Rooms/Room0/Sc02_Office");
        SelectHeld("item_nippers_01");
        Tap("Sc02_Wire");
        Play("until text \"針金を切った\" 5");
        ReadToEnd();
        Back();
    }
    void CutWindowWire() {
        if (game_->screen->now_screen != 1) Play("tap BtnMoveLeft\nwait 1");
        Tap("Rooms/Room1/Sc03_Window");
        SelectHeld("item_nippers_01");
        Tap("Sc03_Wire");
        Play("until text \"針金を切った\" 5");
        ReadToEnd();
        Back();
    }

    Manager04* game_ = nullptr;
};

TEST_F(Stage04Test, AWeightedKeyLightsAndLocksSoItCountsOnce) {
    PastIntro();
    OpenKeypad();
    ASSERT_FALSE(Lit(3));
    Tap("Upscreens/St04_Input/Key3");
    EXPECT_TRUE(Lit(3));
    EXPECT_FALSE(Pressable(3));
    Tap("Upscreens/St04_Input/Key3");
    Tap("Upscreens/St04_Input/Key2");
    // Keys 3 and 2 together weigh 10005. The second tap on key 3 added nothing, or the count would
    // be 3 and the sum higher.
    EXPECT_EQ(game_->st04_input->math_input, 10005);
    EXPECT_EQ(game_->st04_input->input_cnt, 2);
    EXPECT_TRUE(Lit(2));
    EXPECT_FALSE(Lit(0));
    EXPECT_TRUE(Pressable(0));
}

TEST_F(Stage04Test, AWrongTotalUnlightsEveryKeyAfterASecond) {
    PastIntro();
    OpenKeypad();
    const int wrong[] = {3, 5, 7, 2};  // with 8 below: 30010, not the receipts' 20007
    for (int key : wrong) Tap("Upscreens/St04_Input/Key" + std::to_string(key));
    // The fifth key sets off the check, and the waits below run from this press: at 0.9 s the five
    // keys are still lit and all nine are locked, at 1.2 s all are dark and pressable again.
    QuickPress("Upscreens/St04_Input/Key8");
    Play("wait 0.9");
    for (int key : {3, 5, 7, 2, 8}) EXPECT_TRUE(Lit(key)) << key;
    for (int key = 0; key < 9; ++key) EXPECT_FALSE(Pressable(key)) << key;
    EXPECT_EQ(game_->st04_input->math_input, 0) << "the keypad itself reset at its check";
    Play("wait 0.3");
    for (int key = 0; key < 9; ++key) {
        EXPECT_FALSE(Lit(key)) << key;
        EXPECT_TRUE(Pressable(key)) << key;
    }
    Play("until text \"合計の金額がちがう\" 3");
    EXPECT_TRUE(Shown("Upscreens/Sc02_Box/St04_Input")) << "the box stays locked";
}

TEST_F(Stage04Test, TheRightTotalOpensTheBox) {
    PastIntro();
    OpenKeypad();
    // Keys 3 and 2 give 10005, so 5, 0 and 1 add the other 10002 to reach 20007.
    for (int key : {3, 5, 2, 0, 1}) Tap("Upscreens/St04_Input/Key" + std::to_string(key));
    Play("until text \"箱の鍵が開いた\" 5");
    EXPECT_EQ(game_->up_screen->now_up, "Sc02_Box");
    EXPECT_FALSE(Shown("Upscreens/Sc02_Box/St04_Input"));
    ReadToEnd();
    Tap("Sc02_Box_Close");
    EXPECT_TRUE(Shown("St04_Move_Ticket"));
}

struct CutOrder {
    const char* name;
    bool office_first;
};

class Stage04CutTest : public Stage04Test, public ::testing::WithParamInterface<CutOrder> {};

// Whichever wire goes first, the nippers must survive one cut, or the second wire could not be
// cut.
TEST_P(Stage04CutTest, TheNippersGoAfterTheSecondCutAndOnlyTheOfficeWireIsRecorded) {
    const bool office_first = GetParam().office_first;
    PastIntro();
    Hold("item_nippers_01");
    if (office_first)
        CutOfficeWire();
    else
        CutWindowWire();
    EXPECT_EQ(Holding(*game_->item, "item_nippers_01"), 1);
    // A window cut leaves the stat empty, so with WindowFirst it turns to USED at the second cut.
    EXPECT_EQ(Stat("St04_UseNippers"), office_first ? "USED" : "");
    if (office_first)
        CutWindowWire();
    else
        CutOfficeWire();
    EXPECT_EQ(Holding(*game_->item, "item_nippers_01"), 0);
    EXPECT_EQ(game_->use_nipper, 2);
    EXPECT_EQ(Stat("St04_UseNippers"), "USED");
    EXPECT_FALSE(Shown("Rooms/Room0/OfficeWire"));
}

// The name given here ends each generated test's name; gtest needs these to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothOrders, Stage04CutTest,
                         ::testing::Values(CutOrder{"OfficeFirst", true}, CutOrder{"WindowFirst", false}),
                         [](const ::testing::TestParamInfo<CutOrder>& order) { return order.param.name; });

TEST_F(Stage04Test, APaperInTheBookKeepsItsPageForOneBackPress) {
    struct Paper {
        const char* name;
        int spread;  // the book's view the paper lies in
    };
    PastIntro();
    Hold("item_book_01");
    for (const Paper paper : {Paper{"St04_Memo", 0}, Paper{"St04_Receipt_01", 0}, Paper{"St04_Receipt_02", 1},
                              Paper{"St04_Card", 1}}) {
        SCOPED_TRACE(paper.name);
        // How many taps open the close-up depends on whether the book is still selected from the
        // pass before, so it taps until the book is up, three times at most.
        for (int i = 0; i < 3 && game_->up_screen->now_up != "item_book_01"; ++i)
            Tap("Toolbar/Top/ItemBox00");
        ASSERT_EQ(game_->up_screen->now_up, "item_book_01");
        Tap("St04_Book_Close");
        // Papers of spread 1 lie a page further on, reached by tapping the first open page.
        if (paper.spread == 1) Tap("St04_Book_Open_01");
        const std::string page = paper.spread == 0 ? "St04_Book_Open_01" : "St04_Book_Open_02";
        Tap("Upscreens/Common/item_book_01/" + page + "/" + paper.name);
        EXPECT_EQ(game_->up_screen->now_up, paper.name);
        Back();
        EXPECT_EQ(game_->up_screen->now_up, "item_book_01");
        EXPECT_TRUE(Shown(page)) << "the first back press keeps the page";
        Back();
        EXPECT_EQ(game_->up_screen->now_up, "");
        // Each pass begins by tapping St04_Book_Close, so the book has to be back in its closed
        // view here for the next paper to be reachable.
        EXPECT_TRUE(game_->st04_open_book[2]->ActiveSelf()) << "the next one closes the book";
        EXPECT_FALSE(game_->st04_open_book[0]->ActiveSelf());
        EXPECT_FALSE(game_->st04_open_book[1]->ActiveSelf());
    }
}

TEST_F(Stage04Test, TheRungBellBringsTheTrainInOverFourAndAHalfSecondsAndFreesTheBench) {
    PastIntro();
    Hold("item_bell_01");
    // The first tap puts the held bell on its stand; the same tap after the text is closed rings
    // it.
    Tap("St04_Bell_01");
    Play("until text \"ベル台にベルを置いた\" 5");
    ReadToEnd();
    Back();
    Tap("St04_Bell_01");
    // One second of ringing, one of the ring fading, then the arrival.
    Play("wait 4.5");
    EXPECT_GT(Alpha("Rooms/Room0/TrainArriving"), 0.3f);
    EXPECT_LT(Alpha("Rooms/Room0/TrainArriving"), 1.0f);
    EXPECT_TRUE(Shown("Rooms/Room0/TrainStanding"));
    EXPECT_FALSE(Shown("Rooms/Room0/Sc02_Bench"));
    EXPECT_EQ(Stat("St04_Train"), "");
    Play("wait 2.2");
    EXPECT_FLOAT_EQ(Alpha("Rooms/Room0/TrainArriving"), 1);
    EXPECT_FALSE(Shown("Rooms/Room0/TrainStanding"));
    EXPECT_TRUE(Shown("Rooms/Room0/Sc02_Bench"));
    EXPECT_EQ(Stat("St04_Train"), "OPEN");
    Play("until text \"かげにベンチがある\" 3");
    ReadToEnd();
    Back();
    EXPECT_EQ(game_->up_screen->now_up, "");
    // The count is taken just before the extra tap, so the earlier ring doesn't matter.
    const int rung = Played("st04_bell");
    Tap("St04_Bell_01");
    EXPECT_EQ(Played("st04_bell"), rung) << "the rung bell rings no more";
}

// The bill stands in the room as well as in the coin's talk; its line in the bare room once had no
// backdrop, so no back button could close it.
TEST_F(Stage04Test, TheBillsLineInTheBareRoomStandsOverABackdropTheBackButtonCloses) {
    PastIntro();
    Tap("St04_Hato");
    ReadToEnd();
    Back();
    ASSERT_TRUE(Shown("St04_Bill"));
    // An empty now_up means no close-up is open, which is the case this test needs: the bill's
    // line has to bring up TextUp by itself.
    ASSERT_EQ(game_->up_screen->now_up, "");
    Tap("St04_Bill");
    Play("until text \"私の切符は貸せんぞ\" 5");
    EXPECT_EQ(game_->up_screen->now_up, "TextUp");
    EXPECT_EQ(game_->fan_flg, 1);
    ReadToEnd();
    Back();
    EXPECT_EQ(game_->up_screen->now_up, "");
    EXPECT_TRUE(Shown("BtnMoveLeft"));
}

// A 2D pick finds the room's bill before any close-up drawn over it: a tap on the box's close-up once
// made the bill speak from under it.
TEST_F(Stage04Test, TheBillTakesNoTapThroughACloseUpDrawnOverIt) {
    PastIntro();
    Tap("St04_Hato");
    ReadToEnd();
    Back();
    ASSERT_TRUE(Shown("St04_Bill"));
    Tap("Rooms/Room0/Sc02_Box");
    ASSERT_EQ(game_->up_screen->now_up, "Sc02_Box");
    Play("tap 375 757\nwait 0.3");  // where the bill stands, under the box's closed doors
    EXPECT_EQ(game_->fan_flg, 0);
    EXPECT_EQ(game_->up_screen->now_up, "Sc02_Box");
    Back();
    // The same point is tapped again with the close-up gone. The bill answering now shows that the
    // earlier tap was on its spot and was held back by the box, not a miss.
    Play("tap 375 757\nwait 0.3");
    EXPECT_EQ(game_->fan_flg, 1) << "over the bare room it speaks again";
}

// Tools that play the pad as a player does ask it which keys enter a total: each key once, as many
// as the pad checks after.
TEST_F(Stage04Test, TheCoinKeypadNamesTheKeysThatMakeATotal) {
    const St04_Input& pad = *game_->st04_input;
    struct Total {
        const char* code;
        bool enterable;
    };
    // Codes that can't be entered, whether an unreachable sum or not a number like 2a, must give
    // an empty list.
    for (const Total t : {Total{"20007", true}, Total{"10012", true}, Total{"20008", false},
                          Total{"30015", false}, Total{"2a", false}}) {
        SCOPED_TRACE(t.code);
        const std::vector<int> keys = pad.KeysFor(t.code);
        ASSERT_EQ(!keys.empty(), t.enterable);
        if (keys.empty()) continue;
        EXPECT_EQ(int(keys.size()), pad.input_max);
        // A set drops duplicates, so equal sizes mean no key is named twice; a pressed key locks
        // and could not be entered again.
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), keys.size());
        int sum = 0;
        for (int k : keys) sum += St04_Input::Weight(k);
        EXPECT_EQ(std::to_string(sum), t.code);
    }
}

}  // namespace
}  // namespace vn::test
