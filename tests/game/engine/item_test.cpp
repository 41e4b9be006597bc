// The item boxes: pickups fill the first free box, a tap on a box selects, inspects and deselects.
#include "tests/game/engine/StageContentTest.h"

namespace vn::test {
namespace {

class ItemBoxes : public StageContentTest {
  protected:
    bool Highlighted(int box) {
        return Shown("UI/Toolbar/Top/ItemBox" + std::to_string(box) + "/ItemSelect");
    }

    // Takes the coin and the ticket from screen 0 and the stamp from screen 1, closing each pickup's
    // close-up with the back button; ends on screen 0.
    void PickUpThree() {
        Play(
            "tap Rooms/Room0/St99_Coin\ntap BtnBack\ntap Rooms/Room0/St99_Ticket\ntap BtnBack\nwait 0.3\n"
            "tap BtnMoveLeft\ntap Rooms/Room1/St99_Stamp\ntap BtnBack\nwait 0.3\ntap BtnMoveRight");
    }
};

TEST_F(ItemBoxes, ThreeTapsOnABoxSelectThenInspectThenDeselect) {
    StartStage("TestStage");
    Play("tap Rooms/Room0/St99_Coin\ntap BtnBack\ntap Rooms/Room0/St99_Ticket\ntap BtnBack");
    ASSERT_EQ(Items().ItemState(), "item_ticket_01_use") << "a pickup is selected for use";

    Play("tap ItemBox0");
    EXPECT_EQ(Items().ItemState(), "item_coin_01_use");
    EXPECT_TRUE(Highlighted(0));
    EXPECT_FALSE(Highlighted(1));
    EXPECT_EQ(Ups().now_up, "");

    Play("tap ItemBox0\nexpect text \"星の刻印\"\nexpect active BtnBack");
    EXPECT_EQ(Items().ItemState(), "item_coin_01_up");
    EXPECT_EQ(Ups().now_up, "item_coin_01") << "inspecting opens the item's own close-up";
    EXPECT_TRUE(Highlighted(0));

    Play("tap ItemBox0");
    EXPECT_EQ(Items().ItemState(), "");
    EXPECT_EQ(Items().PreItemState(), -1);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_EQ(Played("btn_item"), 3);
}

TEST_F(ItemBoxes, AFreedBoxTakesTheNextPickup) {
    StartStage("TestStage");
    PickUpThree();
    ASSERT_EQ(Items().box_state,
              (std::vector<std::string>{"item_coin_01", "item_ticket_01", "item_stamp_01"}));

    // The ticket from the middle box opens the gate; the key found next goes where it was.
    Play(
        "tap BtnMoveLeft\ntap ItemBox1\ntap Rooms/Room1/St99_Gate\nexpect text \"改札が開いた\"\ntap "
        "BtnBack");
    EXPECT_EQ(Items().box_state, (std::vector<std::string>{"item_coin_01", "none", "item_stamp_01"}));
    EXPECT_EQ(Items().ItemState(), "");
    Play(
        "wait 0.3\ntap BtnMoveRight\ntap Rooms/Room0/Sc00_Bag\ntap Upscreens/Sc00_Bag/Sc00_Bag_Close\n"
        "tap Upscreens/Sc00_Bag/Sc00_Bag_Open/St99_Key");
    EXPECT_EQ(Items().box_state, (std::vector<std::string>{"item_coin_01", "item_key_01", "item_stamp_01"}));
    EXPECT_EQ(Items().ItemState(), "item_key_01_use");
    EXPECT_TRUE(Items().ItemHaving("item_key"));
    EXPECT_FALSE(Items().ItemHaving("item_ticket"));
}

TEST_F(ItemBoxes, APickupIntoAFullRowIsLoggedAndLost) {
    StartStage("TestStage");
    PickUpThree();
    ForgetLog();
    Play(
        "tap Rooms/Room0/Sc00_Bag\ntap Upscreens/Sc00_Bag/Sc00_Bag_Close\n"
        "tap Upscreens/Sc00_Bag/Sc00_Bag_Open/St99_Key");
    EXPECT_EQ(Logged("その番号のアイテムはデータに存在しません"), 1);
    EXPECT_EQ(Items().box_state,
              (std::vector<std::string>{"item_coin_01", "item_ticket_01", "item_stamp_01"}));
}

TEST_F(ItemBoxes, TheBoxesWaitWhileAPickupsCloseUpShows) {
    StartStage("TestStage");
    Play("tap Rooms/Room0/St99_Coin\ntap ItemBox0");
    EXPECT_EQ(Items().ItemState(), "item_coin_01_use") << "the tap on the box was held back";
    Play("tap BtnBack\ntap ItemBox0");
    EXPECT_EQ(Items().ItemState(), "item_coin_01_up");
}

// The stage explorer tries a move with each item in hand only when the move read the hand, so
// every read is counted, and a move that never looks at it counts none.
TEST_F(ItemBoxes, EveryReadOfTheHandIsCounted) {
    StartStage("TestStage");
    PickUpThree();
    struct Case {
        const char* what;
        const char* script;
        bool reads;
    };
    const Case cases[] = {
        {"moving to the next screen", "tap BtnMoveLeft\nwait 0.3", false},
        {"a tap on a box", "tap ItemBox1\nwait 0.3", true},
        {"the gate, which asks for the ticket", "tap Rooms/Room1/St99_Gate", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t before = Items().SelectionReads();
        Play(c.script);
        EXPECT_EQ(Items().SelectionReads() > before, c.reads);
    }
    EXPECT_EQ(Items().box_state, (std::vector<std::string>{"item_coin_01", "none", "item_stamp_01"}))
        << "the ticket in hand opened the gate";
}

TEST_F(ItemBoxes, TheGateRefusesWithoutTheTicket) {
    StartStage("TestStage");
    Play("tap BtnMoveLeft\ntap Rooms/Room1/St99_Gate\nexpect text \"切符があれば\"");
    EXPECT_EQ(Ups().now_up, "TextUp");
}

}  // namespace
}  // namespace vn::test
