// Stage 6 through the real scene and real taps: the choker held from the start, the lunch boxes on
// the kiosk's shelf, the till that checks only on its button, the phone's four answers, the locker
// kept open for one back press after the pliers, and the interlude under the bloom; and its rooms,
// which are stage 5's.
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "game/engine/ScreenManager.h"
#include "game/engine/ToolbarView.h"
#include "game/stages/Manager06.h"
#include "platform/ui/Panel.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

// Plays stage 6 by script and compares the controller's state, the records and the objects on show
// with what each puzzle should leave. SetUp stops inside the intro, and PastIntro, ToKiosk and
// ToLockers then bring the view to the place a test needs. Where earlier steps don't matter, a
// test hands out items or sets flags directly on the controller instead of playing up to them. The
// last test starts no scene: it reads the scene files of stages 5 and 6 and compares what their
// shared rooms draw.
class Stage06Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        Play("start Boot\nuntil scene Title 30\nstart Stage06\nuntil text \"ロッカーの前にもどってきた\" 10");
        game_ = Controller<Manager06>();
        ASSERT_NE(game_, nullptr);
    }
    // One round is enough here. It also works from the middle of the intro, since ReadToEnd
    // carries on from whichever text is open.
    void PastIntro() {
        ReadToEnd();
        Back();
    }
    // Neither move checks where the view is: ToKiosk expects the locker room and ToLockers expects
    // the kiosk. The second's wait lets the move finish before the next tap.
    void ToKiosk() { Play("tap BtnMoveLeft\nwait 1"); }
    void ToLockers() { Play("tap BtnMoveRight\nwait 1"); }
    // The four lunch boxes in boxes 1 to 4, the shelf's close-up open, nothing selected.
    void AtShelfWithLunchBoxes() {
        PastIntro();
        ToKiosk();
        Tap("Rooms/Room1/Sc05_Obento");
        ReadToEnd();
        Back();
        Tap("Rooms/Room1/Sc05_Shelf");
        // Picking the boxes up leaves item_obento_01 selected, so the selection is cleared for
        // tests that depend on it. The lunch boxes start at box 1 because the choker already fills
        // box 0.
        game_->item->ChangeItemState(1, "none");
    }
    // Gives the index of the first box that holds the id, or -1 when it isn't held.
    int BoxOf(const std::string& id) {
        const auto& boxes = game_->item->box_state;
        const auto it = std::find(boxes.begin(), boxes.end(), id);
        return it == boxes.end() ? -1 : int(it - boxes.begin());
    }
    void SelectItem(const std::string& id) {
        const int box = BoxOf(id);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its next
        // step. It also keeps -1 out of the object name built below.
        ASSERT_GE(box, 0) << id << " is not held";
        Tap("Toolbar/Top/ItemBox0" + std::to_string(box));
    }
    // Both numbers count from 1. PlaceOn(2, 1) selects item_obento_01 and taps St06_Set_Obento_02,
    // after which set_obento[1] is 1.
    void PlaceOn(int place, int lunch_box) {
        SelectItem("item_obento_0" + std::to_string(lunch_box));
        Tap("St06_Set_Obento_0" + std::to_string(place));
    }
    bool TextShown() { return Shown("Toolbar/Bottom/TextFrame"); }
    float Alpha(const std::string& path) {
        GameObject* o = engine().Scenes().FindObject(path);
        // An absent object gives -1, which can't be mistaken for an alpha the tests expect.
        return o ? o->GetComponent<Panel>()->alpha : -1;
    }

    Manager06* game_ = nullptr;
};

TEST_F(Stage06Test, TheChokerFromStageFiveIsHeldUnselectedAndTheIntroShowsItsCloseUp) {
    EXPECT_EQ(Holding(*game_->item, "item_choker_01"), 1);
    EXPECT_EQ(game_->item->ItemState(), "");
    EXPECT_EQ(game_->up_screen->now_up, "TextUp");
    Play("tap BtnTap until text \"名札の中で\" 30");
    EXPECT_EQ(game_->up_screen->now_up, "item_choker_01");
    PastIntro();
    EXPECT_TRUE(game_->intro_flg);
    EXPECT_EQ(game_->up_screen->now_up, "");
    EXPECT_EQ(Holding(*game_->item, "item_choker_01"), 1);
}

TEST_F(Stage06Test, TheLunchBoxesComeAtOnceWithTheFirstSelected) {
    PastIntro();
    ToKiosk();
    Tap("Rooms/Room1/Sc05_Obento");
    for (const char* id : {"item_obento_01", "item_obento_02", "item_obento_03", "item_obento_04"})
        EXPECT_EQ(Holding(*game_->item, id), 1) << id;
    EXPECT_EQ(game_->item->ItemState(), "item_obento_01_use");
    EXPECT_FALSE(Shown("Rooms/Room1/Sc05_Obento"));
    EXPECT_EQ(game_->up_screen->now_up, "St06_Get_Obento");
    EXPECT_EQ(Stat("St06_GetObento"), "AVAILABLE");
}

TEST_F(Stage06Test, EachLunchBoxShownToTheDogHasItsOwnLine) {
    struct Case {
        int lunch_box;
        const char* line;
    };
    // Read together, the lines give the shelf's order: box 1 far left, box 2 far right and box 4
    // second from the right, which leaves place 2 for box 3. That is 1, 3, 4, 2, the order that
    // solves the shelf below.
    const Case cases[] = {
        {1, "いちばん左の棚"}, {2, "いちばん右の棚"}, {3, "しゃけ弁当のとなり"}, {4, "右から二番目"}};
    AtShelfWithLunchBoxes();
    // The dog is in the locker room, so the shelf's close-up has to be closed before the view can
    // move there.
    Back();
    ToLockers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lunch_box);
        SelectItem("item_obento_0" + std::to_string(c.lunch_box));
        Tap("Rooms/Room0/Sc04_Chara");
        Play(std::string("until text \"") + c.line + "\" 5");
        ReadToEnd();
        Back();
    }
    EXPECT_EQ(Holding(*game_->item, "item_obento_01"), 1) << "showing a lunch box keeps it";
}

struct ShelfOrder {
    std::array<int, 4> order;  // the lunch box set on places 1 to 4
    bool solves;
};

class Stage06Shelf : public Stage06Test, public testing::WithParamInterface<ShelfOrder> {};

TEST_P(Stage06Shelf, OnlyOneOrderOfTheLunchBoxesSolvesIt) {
    const ShelfOrder& c = GetParam();
    AtShelfWithLunchBoxes();
    // Places are filled from left to right, with order[place - 1] as the lunch box. For 1, 3, 4,
    // 2, place 2 gets box 3. The order is judged with all four set.
    for (int place = 1; place <= 4; ++place) PlaceOn(place, c.order[std::size_t(place - 1)]);
    Play("wait 0.5");
    // A wrong order stays on the shelf as it was set; nothing is handed back.
    EXPECT_EQ(game_->set_obento, std::vector<std::int32_t>(c.order.begin(), c.order.end()));
    EXPECT_EQ(game_->clear_obento, c.solves);
    EXPECT_EQ(Shown("Upscreens/Sc05_Shelf/ShelfDone"), c.solves);
    // Solving the shelf also brings up the hint on the screen and the till's keys, so the till
    // can't be worked before the shelf is done.
    EXPECT_EQ(Shown("Upscreens/Sc05_Screen/Sc05_Hint"), c.solves);
    EXPECT_EQ(Shown("Upscreens/Sc05_Cash/St06_TillKeys"), c.solves);
    EXPECT_EQ(Stat("St06_CheckObento"), c.solves ? "OPEN" : "");
    EXPECT_EQ(TextShown(), c.solves) << "a wrong order says nothing";
}

// The wrong orders include near misses: 2, 4, 3, 1 is the solution read from the right, and 1, 3,
// 2, 4 has just its last two boxes swapped.
INSTANTIATE_TEST_SUITE_P(Orders, Stage06Shelf,
                         testing::Values(ShelfOrder{{1, 3, 4, 2}, true}, ShelfOrder{{1, 2, 3, 4}, false},
                                         ShelfOrder{{2, 4, 3, 1}, false}, ShelfOrder{{1, 3, 2, 4}, false}));

struct TakenPlace {
    const char* name;
    int selected_before_tap;  // 0: none
};

// Run with nothing selected and with another lunch box selected. The second matters because the
// tap must take back what is on the place and not set the selected box there.
class Stage06TakenPlace : public Stage06Test, public testing::WithParamInterface<TakenPlace> {};

TEST_P(Stage06TakenPlace, ATapReturnsItsLunchBoxUnselectedAndSilently) {
    const TakenPlace& c = GetParam();
    AtShelfWithLunchBoxes();
    PlaceOn(2, 1);
    ASSERT_EQ(game_->set_obento[1], 1);
    ASSERT_EQ(Holding(*game_->item, "item_obento_01"), 0);
    // With 0 there is nothing to select, and no item is numbered 00.
    if (c.selected_before_tap) SelectItem("item_obento_0" + std::to_string(c.selected_before_tap));
    // The selection and the jingle count are read just before the tap, so the checks after it
    // measure the tap alone and not the setup's pickups.
    const std::string selected = game_->item->ItemState();
    const int jingles = Played("item_get");
    Play("tap St06_Set_Obento_02\nwait 0.3");
    EXPECT_EQ(Played("item_get"), jingles);
    // 0 marks an empty place, which is why the lunch boxes are numbered from 1.
    EXPECT_EQ(game_->set_obento[1], 0);
    EXPECT_EQ(Holding(*game_->item, "item_obento_01"), 1);
    EXPECT_EQ(game_->item->ItemState(), selected) << "the returned box comes unselected";
    EXPECT_EQ(game_->up_screen->now_up, "Sc05_Shelf");
    EXPECT_FALSE(TextShown());
    GameObject* place = engine().Scenes().FindObject("Upscreens/Sc05_Shelf/St06_Set_Obento_02");
    // Just the picture is switched off. The place itself has to remain, because an empty place
    // must still take the tap that sets a lunch box.
    EXPECT_FALSE(place->GetComponent<Sprite>()->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Selections, Stage06TakenPlace,
                         testing::Values(TakenPlace{"nothing selected", 0},
                                         TakenPlace{"another lunch box selected", 3}),
                         [](const auto& each) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the spaced text in name can't serve here.
                             return each.param.selected_before_tap ? "Another" : "Nothing";
                         });

TEST_F(Stage06Test, TheTillChecksOnlyOnItsButton) {
    AtShelfWithLunchBoxes();
    // The order comes from the controller's own constant, so this setup follows it if the solution
    // changes. The till has no keys to tap until the shelf is solved.
    for (int place = 1; place <= 4; ++place) PlaceOn(place, Manager06::kObentoOrder[std::size_t(place - 1)]);
    ReadToEnd();
    Back();
    Tap("Rooms/Room1/Sc05_Cash");
    EXPECT_EQ(Stat("St06_CheckCash"), "OPEN");
    const std::string wheels = "Upscreens/Sc05_Cash/St06_TillKeys/Wheel";
    // A wrong amount: only the button answers, and the wheels keep what they show.
    Play("tap " + wheels + "0\nwait 2");
    EXPECT_FALSE(TextShown());
    Play("tap St06_Btn_Check\nwait 1.5");
    Play("until text \"番号がちがう\" 2");
    EXPECT_FALSE(game_->clear_cash);
    // One tap turns a wheel by one, so a single tap on wheel 0 takes 0000 to 1000.
    EXPECT_EQ(game_->st06_input_01->Combination(), "1000");
    ReadToEnd();
    // The right amount sits on the wheels and nothing opens until the button.
    Play("tap " + wheels + "1\ntap " + wheels + "1");
    // Two taps on wheel 1 gave 1200 and six on wheel 2 give 1260, with the last wheel left at 0.
    for (int i = 0; i < 6; ++i) Play("tap " + wheels + "2");
    // Long enough for an unasked check to show itself; the wrong code above was answered sooner
    // than this after the button.
    Play("wait 2");
    EXPECT_EQ(game_->st06_input_01->Combination(), "1260");
    EXPECT_FALSE(game_->clear_cash);
    Play("tap St06_Btn_Check\nuntil text \"鍵が開いた\" 3");
    EXPECT_TRUE(game_->clear_cash);
    EXPECT_EQ(Played("comm_unlock_01"), 1);
}

// One state of the memo and the card, with the phone's line for it and whether that line is a
// call.
struct PhoneCase {
    const char* name;
    bool memo;
    bool card;
    bool card_selected;
    const char* line;
    bool call;
};

class Stage06Phone : public Stage06Test, public testing::WithParamInterface<PhoneCase> {};

TEST_P(Stage06Phone, AnswersByTheMemoAndTheCard) {
    const PhoneCase& c = GetParam();
    PastIntro();
    ToKiosk();
    // The false leaves the card unselected, so holding it and having it selected can be tried
    // apart.
    if (c.card) game_->ItemGet("item_card_01", false);
    if (c.memo) game_->memo_get_flg = true;
    if (c.card_selected) SelectItem("item_card_01");
    Tap("Rooms/Room1/Sc05_Phone");
    Play(std::string("until text \"") + c.line + "\" 3");
    EXPECT_EQ(game_->call_flg, c.call ? 1 : 0);
    EXPECT_EQ(Stat("St06_CheckCall"), c.call ? "OPEN" : "");
    EXPECT_EQ(Shown("Toolbar/Top"), !c.call) << "the call hides the top bar";
    // The call uses the card up; the other answers leave it in its box.
    EXPECT_EQ(Holding(*game_->item, "item_card_01"), c.card && !c.call ? 1 : 0);
    ReadToEnd();
    Back();
    EXPECT_TRUE(Shown("Toolbar/Top"));
    // The rest concerns the call alone. call_flg is 1 while the call runs and 2 after its back
    // press, and from then on the phone has a different line.
    if (!c.call) return;
    EXPECT_EQ(game_->call_flg, 2);
    Tap("Rooms/Room1/Sc05_Phone");
    Play("until text \"もう電話は\" 3");
}

// A call needs the memo and a selected card together. A card that is held but not selected gets
// the same line as no card at all.
INSTANTIATE_TEST_SUITE_P(
    Answers, Stage06Phone,
    testing::Values(PhoneCase{"Nothing", false, false, false, "カード式の公衆電話", false},
                    PhoneCase{"CardBeforeMemo", false, true, true, "どこにかければいい", false},
                    PhoneCase{"MemoCardNotSelected", true, true, false, "カード式の公衆電話", false},
                    PhoneCase{"MemoAndCard", true, true, true, "ルルル", true}),
    [](const auto& each) { return std::string(each.param.name); });

TEST_F(Stage06Test, AfterThePliersTheLockerStaysOpenForOneBackPress) {
    PastIntro();
    // The receipt is handed over selected, ready for the tap on St06_Use_Receipt that brings up
    // the lock.
    game_->ItemGet("item_receipt_01", true);
    Tap("Rooms/Room0/Sc04_Locker");
    Tap("St06_Use_Receipt");
    EXPECT_TRUE(Shown("St06_LockerLock"));
    const std::string dials = "Upscreens/Sc04_Locker/Sc04_Locker_Close/St06_LockerLock/Dial";
    // One tap on Dial0 and three on Dial1 make the code; the other dials stay as they start.
    Play("tap " + dials + "0\ntap " + dials + "1\ntap " + dials + "1\ntap " + dials + "1");
    Play("until text \"鍵が開いた\" 3");
    ReadToEnd();
    Tap("Sc04_Locker_Close");
    ASSERT_TRUE(Shown("Sc04_Locker_Open"));
    Tap("St06_Penchi");
    EXPECT_EQ(game_->up_screen->now_up, "item_penchi_01");
    ReadToEnd();
    Back();
    EXPECT_EQ(game_->up_screen->now_up, "Sc04_Locker");
    EXPECT_TRUE(Shown("Sc04_Locker_Open")) << "the first back press keeps the locker open";
    // The flag is used up by the first back press, so the next one closes the locker as usual.
    EXPECT_FALSE(game_->item_locker_open_limmit);
    Back();
    EXPECT_FALSE(Shown("Upscreens/Sc04_Locker/Sc04_Locker_Open")) << "the second closes it";
    // Opened again with nothing to take, the locker must close at once. This shows that the extra
    // back press belongs to the pliers and not to every opening.
    Tap("Rooms/Room0/Sc04_Locker");
    Tap("Sc04_Locker_Close");
    EXPECT_TRUE(Shown("Sc04_Locker_Open"));
    Back();
    EXPECT_FALSE(Shown("Upscreens/Sc04_Locker/Sc04_Locker_Open"))
        << "without the pliers one back press closes it";
}

TEST_F(Stage06Test, TheInterludeRunsWithTheBloomOn) {
    PastIntro();
    // As after the last clear text.
    game_->clear_flg_2 = true;
    // The backdrop and the clear text are put up as the ending would leave them, so the back press
    // below starts the interlude without the whole stage being played.
    game_->UpscreenShow("TextUp", UpscreenMode::Upscreen);
    game_->TextShow("Clear", 4);
    ReadToEnd();
    Play("tap BtnBack\nwait 6");
    EXPECT_EQ(game_->screen->now_screen, 4);
    EXPECT_TRUE(Shown("Cameras/MainCamera/Bloom"));
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture1"), 1);
    // Eight more seconds bring the third picture to full. The bloom is checked at the first
    // picture, here and at the clear button, so a drop part of the way would show.
    Play("wait 8");
    EXPECT_FLOAT_EQ(Alpha("Rooms/Interlude/Picture3"), 1);
    EXPECT_TRUE(Shown("Cameras/MainCamera/Bloom"));
    Play("until active BtnClear 10\nexpect pref ClearStage6 Clear");
    EXPECT_TRUE(Shown("Cameras/MainCamera/Bloom"));
}

// What a scene draws, by object path: its picture, its size and where it stands.
std::map<std::string, std::string> Drawn(const std::string& scene) {
    // The scene file is read straight from the content folder, with no engine running. An absent
    // or malformed file makes parse throw, which fails the test.
    std::ifstream in(std::string(VN_CONTENT_DIR) + "/scenes/" + scene + ".json");
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::map<std::string, std::string> drawn;
    // A lambda can't call itself by name, so it is handed to itself as self. Paths grow from the
    // parent, as in Rooms, then Rooms/Room0, then Rooms/Room0/St05_Bag.
    auto walk = [&](auto& self, const nlohmann::json& object, const std::string& parent) -> void {
        const std::string path = parent.empty() ? object.at("name").get<std::string>()
                                                : parent + "/" + object.at("name").get<std::string>();
        // The look is the art, size and position joined as text, so a change in any of them makes
        // two looks differ. The position is the object's own entry in the file, and null stands in
        // when it has none.
        for (const auto& component : object.value("components", nlohmann::json::array()))
            if (component.at("type") == "Sprite")
                drawn[path] = component.at("fields").at("art").dump() +
                              component.at("fields").at("size").dump() +
                              object.value("position", nlohmann::json()).dump();
        // Children are walked even when the object itself draws nothing, since groups such as a
        // room hold the pictures.
        for (const auto& child : object.value("children", nlohmann::json::array())) self(self, child, path);
    };
    for (const auto& object : doc.at("objects")) walk(walk, object, "");
    return drawn;
}

// Locations 04 and 05 are drawn once: whatever stage 5 shows in the rooms and in their close-ups,
// stage 6 shows alike, but for what stage 5's own play changed there.
TEST(Stage06Rooms, LookAsStageFiveLeavesThem) {
    const auto five = Drawn("Stage05");
    const auto six = Drawn("Stage06");
    const std::set<std::string> taken_in_stage_five = {"Rooms/Room0/St05_Bag", "Rooms/Room0/St05_Choker"};
    const std::set<std::string> changed_by_stage_five = {"Rooms/Room0/Sc04_Board"};
    // Counts the looks really compared. Without it, renamed paths could leave the loop nothing to
    // check and the test would still pass.
    int compared = 0;
    for (const auto& [path, look] : five) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        const bool in_room = path.rfind("Rooms/Room", 0) == 0;
        const bool in_close_up =
            path.rfind("Upscreens/Sc04_", 0) == 0 || path.rfind("Upscreens/Sc05_", 0) == 0;
        if (!in_room && !in_close_up) continue;
        if (taken_in_stage_five.count(path)) {
            EXPECT_EQ(six.count(path), 0u) << path << " was taken in stage 5";
            continue;
        }
        if (path == "Rooms/Room0/Sc04_Board/Lit") {
            // Stage 5's levers light its board; stage 6 draws the board lit from the start.
            const std::string art = look.substr(0, look.find('['));
            EXPECT_NE(six.at("Rooms/Room0/Sc04_Board").find(art), std::string::npos)
                << "stage 6's board is lit";
            continue;
        }
        const auto it = six.find(path);
        if (it == six.end()) {
            // A close-up may drop things that stage 5 alone needed, but whatever stood in a room
            // must still be there.
            EXPECT_FALSE(in_room) << "stage 6's room lacks " << path;
            continue;
        }
        // Skipped only after the lookup, so the board may look different but must still exist.
        if (changed_by_stage_five.count(path)) continue;
        EXPECT_EQ(it->second, look) << path;
        ++compared;
    }
    EXPECT_GT(compared, 20);
    // The other direction: a room object that stage 5 doesn't have must belong to stage 6's own
    // play, known by its St06_ name or by the shelf.
    for (const auto& [path, look] : six) {
        if (path.rfind("Rooms/Room", 0) != 0 || five.count(path)) continue;
        const bool its_own =
            path.find("/St06_") != std::string::npos || path.find("/Sc05_Shelf") != std::string::npos;
        EXPECT_TRUE(its_own) << "stage 6 draws " << path << " anew in a room stage 5 draws";
    }
}

}  // namespace
}  // namespace vn::test
