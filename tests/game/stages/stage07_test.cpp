// Stage 7 through the real scene: the cup boxes and their crossed records, the chest kept open
// after its first pickup only, the feed bringing the pigeon and the key, the cups stacked two ways,
// the case's keypad, and the clear reached in one back press after its text.
#include "game/engine/ScreenManager.h"
#include "game/stages/Manager07.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Sprite.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

// Plays stage 7 with the intro already behind it, since SetUp reads and closes it. The helpers
// move between the storeroom and the track, open the chest and take the cup boxes, each from
// wherever the view happens to be. Tests that go through a table of cases call Restart between
// them, so no case inherits items or records from the one before. Items that would take long play
// to earn are given straight through the controller's ItemGet, and the results are read from its
// state, the records and the objects on show.
class Stage07Test : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        BuildConfig::SetCommandLine({"SetupLoadType=Local", "HintLoadType=Local"});
        Play("start Boot\nuntil scene Title 30\nstart Stage07\nuntil text \"物置の先は\" 10");
        game_ = Controller<Manager07>();
        ASSERT_NE(game_, nullptr);
        ReadToEnd();
        Back();
    }
    // The view moves only if it isn't there already, so this and ToStoreroom can be called from
    // either room. Screen 1 is the track and screen 0 the storeroom.
    void ToTrack() {
        if (game_->screen->now_screen != 1) Play("tap BtnMoveLeft\nwait 1");
    }
    void ToStoreroom() {
        if (game_->screen->now_screen != 0) Play("tap BtnMoveRight\nwait 1");
    }
    // The chest unlocked with the pigeon's key, through its close-up, and left open.
    void OpenChest() {
        ToStoreroom();
        // The key is given selected, so the tap on the lock uses it without the feed and the
        // pigeon being played first.
        game_->ItemGet("item_key_03", true);
        Tap("Rooms/Room0/Sc06_Chest");
        // The lid is tapped only after the back button has come up, which marks the end of the
        // unlocking text.
        Play("tap St07_Lock\nuntil text \"鍵が開いた\" 5\nuntil active BtnBack 5");
        Tap("Sc06_Chest_Close");
        ASSERT_TRUE(Shown("Upscreens/Sc06_Chest/Sc06_Chest_Open"));
    }
    // Takes a cup box from where it lies, reads its text and goes back.
    void TakeCupBox(const std::string& box) {
        if (box == "Up_CupBox_01") {
            if (game_->up_screen->now_up != "Sc06_Drawer") {
                // Another close-up may still be up, as when the chest stays open after its first
                // pickup. It has to be closed before the room's drawer can be tapped.
                if (!game_->up_screen->now_up.empty()) Back();
                ToStoreroom();
                Tap("Rooms/Room0/Sc06_Drawer");
                Tap("Sc06_Drawer_Close_02");
            }
        } else if (game_->up_screen->now_up != "Sc06_Chest") {
            // When the chest is still up it is used as it stands, and it is unlocked and opened
            // only otherwise.
            OpenChest();
        }
        Tap(box);
        ReadToEnd();
        Back();
    }
    // Each case of a table starts from a fresh stage.
    void Restart(bool& first) {
        // GoogleTest has already run SetUp for the first case and will run TearDown after the
        // last, so only the cases between need both by hand. Objects found before a restart belong
        // to the old scene, and game_ is fetched anew.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
    }
    bool Lit(const std::string& key) {
        return engine().Scenes().FindObject("Upscreens/St07_Input/" + key)->GetComponent<Sprite>()->Enabled();
    }
    int LitMarkers() {
        int lit = 0;
        for (int i = 0; i < 4; ++i)
            if (GameObject* o =
                    engine().Scenes().FindObject("Upscreens/St07_Input/Marker" + std::to_string(i) + "/Lit"))
                lit += o->GetComponent<Sprite>()->Enabled();
        return lit;
    }

    Manager07* game_ = nullptr;
};

// The first cup once read the other box as taken while it lay in the shut chest or drawer, and
// gave the pair at once.
TEST_F(Stage07Test, FirstCupIsASingleCupWhileTheOtherBoxLiesInAShutContainer) {
    struct Order {
        const char* first;
        const char* first_cup;
        const char* first_record;
        const char* second;
        const char* second_record;
    };
    // The records are crossed: taking Up_CupBox_01 gives item_cup_01 but writes St07_GetCup02, and
    // the other box does the reverse.
    const Order orders[] = {
        {"Up_CupBox_01", "item_cup_01", "St07_GetCup02", "Up_CupBox_02", "St07_GetCup01"},
        {"Up_CupBox_02", "item_cup_02", "St07_GetCup01", "Up_CupBox_01", "St07_GetCup02"},
    };
    bool first = true;
    for (const Order& o : orders) {
        SCOPED_TRACE(o.first);
        Restart(first);
        TakeCupBox(o.first);
        EXPECT_EQ(Holding(*game_->item, o.first_cup), 1);
        EXPECT_EQ(Holding(*game_->item, "item_cup_03"), 0);
        EXPECT_EQ(Stat(o.first_record), "AVAILABLE") << "the cup boxes' records are crossed";
        EXPECT_EQ(Stat(o.second_record), "");
        TakeCupBox(o.second);
        EXPECT_EQ(Holding(*game_->item, "item_cup_03"), 1);
        // The pair replaces the single cups, so neither may be left beside item_cup_03.
        EXPECT_EQ(Holding(*game_->item, "item_cup_01") + Holding(*game_->item, "item_cup_02"), 0);
        EXPECT_EQ(Stat(o.second_record), "AVAILABLE");
    }
}

TEST_F(Stage07Test, OnlyTheFirstPickupFromTheChestKeepsTheChestOpenForOneBackPress) {
    bool fresh = true;
    // Either thing in the chest can be the first pickup, so both orders are played.
    for (const char* first : {"St07_Case", "Up_CupBox_02"}) {
        SCOPED_TRACE(first);
        Restart(fresh);
        OpenChest();
        Tap(first);
        EXPECT_EQ(game_->item_chest_open_limmit, 1);
        ReadToEnd();
        Back();
        EXPECT_EQ(game_->up_screen->now_up, "Sc06_Chest");
        EXPECT_TRUE(Shown("Upscreens/Sc06_Chest/Sc06_Chest_Open"));
        // The counter is 1 after the first pickup and 2 once its back press has been spent, so the
        // second pickup gets no such grace and its back press closes everything.
        EXPECT_EQ(game_->item_chest_open_limmit, 2);
        Tap(std::string(first) == "St07_Case" ? "Up_CupBox_02" : "St07_Case");
        ReadToEnd();
        Back();
        EXPECT_EQ(game_->up_screen->now_up, "");
        // ActiveSelf reads the open chest's own switch. With the close-up already gone, a check of
        // what is on screen could pass even if the chest had been left open inside it.
        EXPECT_FALSE(game_->up_screen->sc06_chest_open[0]->ActiveSelf()) << "closed with the close-up";
    }
}

TEST_F(Stage07Test, TheFeedOnTheTrayBringsThePigeonAndOnlyThenTheKeyCanBeTaken) {
    ToTrack();
    Tap("Rooms/Room1/Sc07_Birdfeed");
    EXPECT_TRUE(Shown("Toolbar/Bottom/TextFrame"));
    EXPECT_EQ(game_->up_screen->now_up, "TextUp") << "the refusal's text has its back button";
    ReadToEnd();
    Back();
    GameObject* key = engine().Scenes().FindObject("Rooms/Room1/St07_Key");
    // The key object exists from the start, and its collider is what decides whether a tap can
    // reach it.
    EXPECT_FALSE(key->GetComponent<BoxCollider>()->Enabled()) << "no key to take before the pigeon";
    game_->ItemGet("item_birdfeed_01", true);
    Play("tap Rooms/Room1/Sc07_Birdfeed\nwait 1.5\nexpect sound st07_bird");
    // The order is sound first, then bird and text: a second and a half after the feed is laid,
    // the call has been heard but no pigeon sits there yet.
    EXPECT_FALSE(Shown("Rooms/Room1/BirdSitting"));
    Play("until text \"ハトがえさを\" 3");
    EXPECT_TRUE(Shown("Rooms/Room1/BirdSitting"));
    EXPECT_EQ(Holding(*game_->item, "item_birdfeed_01"), 0);
    ReadToEnd();
    Back();
    EXPECT_TRUE(key->GetComponent<BoxCollider>()->Enabled());
    Tap("Rooms/Room1/St07_Key");
    EXPECT_EQ(Holding(*game_->item, "item_key_03"), 1);
    EXPECT_EQ(Stat("St07_GetKey"), "AVAILABLE");
}

TEST_F(Stage07Test, TheBenchCupsStackTwoWaysAndOnlyBlueOnWhiteIsRecorded) {
    struct Case {
        const char* cup;
        const char* stack;
        const char* text;
        const char* record;
    };
    // A tap on one cup hides both and shows a stack. Cup 02 gives stack 03, which makes the number
    // and is recorded, while cup 01 gives stack 04, which leaves the record empty.
    const Case cases[] = {
        {"St07_Set_Cup_02", "St07_Set_Cup_03", "数字になった", "OPEN"},
        {"St07_Set_Cup_01", "St07_Set_Cup_04", "ばらばらのまま", ""},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cup);
        Restart(first);
        ToTrack();
        Tap("Rooms/Room1/Sc07_Bench");
        Play(std::string("tap ") + c.cup + "\nuntil text \"" + c.text + "\" 5");
        EXPECT_TRUE(Shown(std::string("Upscreens/Sc07_Bench/") + c.stack));
        EXPECT_FALSE(Shown("Upscreens/Sc07_Bench/St07_Set_Cup_01"));
        EXPECT_FALSE(Shown("Upscreens/Sc07_Bench/St07_Set_Cup_02"));
        EXPECT_EQ(Stat("St07_CheckCup"), c.record);
        ReadToEnd();
        // A tap on the stack sets the cups apart again, so a wrong stacking can be undone and
        // tried the other way.
        Tap(c.stack);
        EXPECT_TRUE(Shown("Upscreens/Sc07_Bench/St07_Set_Cup_01")) << "set apart again";
        EXPECT_TRUE(Shown("Upscreens/Sc07_Bench/St07_Set_Cup_02"));
        EXPECT_FALSE(Shown(std::string("Upscreens/Sc07_Bench/") + c.stack));
    }
}

TEST_F(Stage07Test, TheCaseKeysStayLitOnceAndAWrongCodeFreesThemAfterASecond) {
    game_->ItemGet("item_case_02", true);
    Tap("Toolbar/Top/ItemBox00");
    ASSERT_EQ(game_->up_screen->now_up, "item_case_02");
    Tap("Upscreens/Common/item_case_02/St07_Input");
    ASSERT_EQ(game_->up_screen->now_up, "St07_Input");
    Tap("Upscreens/St07_Input/Key1");
    Play("tap Upscreens/St07_Input/Key1 until active Upscreens/St07_Input/Key1 1");
    // If the second press had counted, two markers would be lit here.
    EXPECT_EQ(LitMarkers(), 1) << "a lit key takes no second press";
    EXPECT_TRUE(Lit("Key1"));
    Tap("Upscreens/St07_Input/Key2");
    Tap("Upscreens/St07_Input/Key3");
    // The fourth digit completes a wrong code. It uses four different keys because a lit key can't
    // be pressed twice.
    Tap("Upscreens/St07_Input/Key5");
    Play("wait 0.5");
    EXPECT_TRUE(Lit("Key5")) << "still lit during the wrong code's second";
    Play("until text \"番号がちがう\" 2");
    for (const char* key : {"Key1", "Key2", "Key3", "Key5"}) EXPECT_FALSE(Lit(key)) << key;
    EXPECT_EQ(LitMarkers(), 0);
    // Key2 was part of the wrong code, so pressing it again also shows that the keys were freed.
    for (const char* key : {"Key2", "Key7", "Key4", "Key0"}) Tap(std::string("Upscreens/St07_Input/") + key);
    Play("until text \"鍵が開いた\" 3\nuntil active BtnBack 5");
    EXPECT_EQ(game_->up_screen->now_up, "item_case_02");
    // Once solved, the keypad leaves the case's close-up, and the case can be opened to show the
    // oil.
    EXPECT_FALSE(Shown("Upscreens/Common/item_case_02/St07_Input"));
    Tap("St07_Case_Close");
    EXPECT_TRUE(Shown("Upscreens/Common/item_case_02/St07_Case_Open/St07_Oil"));
}

TEST_F(Stage07Test, AfterTheClearTextOneBackPressReachesTheClearPanel) {
    ToTrack();
    game_->ItemGet("item_case_03", true);
    Play("tap Rooms/Room1/St07_Chara\nuntil text \"最後のヴァルネロだ\" 8");
    EXPECT_EQ(game_->up_screen->now_up, "item_case_03") << "the case, opened, in place of the backdrop";
    EXPECT_TRUE(Shown("Upscreens/Common/item_case_03/RingCaseOpen"));
    EXPECT_FALSE(Shown("Upscreens/Common/item_case_03/RingCaseShut"));
    EXPECT_EQ(Stat("St07_UseVarnelo04"), "USED");
    ReadToEnd();
    // Just one back press is sent. If the clear needed another, the button would not come up and
    // the wait would run out after ten seconds.
    Play("tap BtnBack\nuntil active BtnClear 10\nexpect pref ClearStage7 Clear");
}

}  // namespace
}  // namespace vn::test
