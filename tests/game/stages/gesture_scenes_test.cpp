/*
 * Plays the drag board, scrub and dial scenes through the script player, then reads the state of
 * their components directly. A script starts a scene by name, drags or taps named objects and
 * mostly waits a moment so a drop can settle before it is checked. The dial test moves the pointer
 * itself, frame by frame, because it has to follow an arc.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/stages/gestures/Scrub.h"
#include "game/stages/inputs/Gimmic_DragObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Sprite.h"
#include "tests/game/stages/TouchSceneTest.h"

namespace vn {
namespace {

class GestureSceneTest : public test::TouchSceneTest {
  protected:
    GameObject* Find(const std::string& name) { return engine().Scenes().FindObject(name); }
};

TEST_F(GestureSceneTest, PiecesDraggedOntoPlacesSnapAndOpenTheBoard) {
    Play(
        "start InputTest_DragBoard\n"
        "drag PieceA 200 800 0.5\n"
        "wait 0.1\n");
    auto* board = Find("DragBoard")->GetComponent<Gimmic_DragObject>();
    // input_text gathers the numbers of the filled places: "0" with PieceA on Place0, and "025"
    // once PieceC lies on Place5.
    EXPECT_EQ(board->input_text, "0");
    EXPECT_EQ(Find("PieceA")->transform.LocalPosition(), Find("Place0")->transform.LocalPosition());
    // A filled place switches its collider off, while a free one keeps it on to take a piece.
    EXPECT_FALSE(Find("Place0")->GetComponent<Collider2D>()->Enabled());
    EXPECT_TRUE(Find("Place1")->GetComponent<Collider2D>()->Enabled());
    Play(
        "drag PieceB 520 840 0.5\n"
        "wait 0.1\n"
        "expect text \"\"\n"
        "drag PieceC 560 600 0.5\n"
        "wait 0.1\n"
        "expect text \"開いた！\"\n");
    EXPECT_EQ(board->input_text, "025");
    EXPECT_EQ(Find("PieceC")->transform.LocalPosition(), Find("Place5")->transform.LocalPosition());
}

TEST_F(GestureSceneTest, APieceTakenOutOfItsPlaceEmptiesIt) {
    Play(
        "start InputTest_DragBoard\n"
        "drag PieceA 200 800 0.5\n"
        "wait 0.1\n"
        "drag PieceA 180 300 0.5\n"
        "wait 0.1\n");
    EXPECT_EQ(Find("DragBoard")->GetComponent<Gimmic_DragObject>()->input_text, "");
    EXPECT_TRUE(Find("Place0")->GetComponent<Collider2D>()->Enabled());
}

TEST_F(GestureSceneTest, APiecePressedAgainBeforeItsDropSettledCanStillLeaveItsPlace) {
    // There is no wait between the drags, so the second press comes while the first drop may still
    // be settling. A late snap would pull the piece back to Place0.
    Play(
        "start InputTest_DragBoard\n"
        "drag PieceA 200 800 0.5\n"
        "drag PieceA 180 300 0.5\n"
        "wait 0.1\n");
    EXPECT_EQ(Find("DragBoard")->GetComponent<Gimmic_DragObject>()->input_text, "");
    EXPECT_TRUE(Find("Place0")->GetComponent<Collider2D>()->Enabled());
    // The height it was dropped at, so it was not snapped back.
    EXPECT_EQ(Find("PieceA")->transform.LocalPosition().y, 300);
}

TEST_F(GestureSceneTest, RubbingUpAndRightCleansTheWindow) {
    Play(
        "start InputTest_Scrub\n"
        "drag Dirt 500 800 1.5\n"
        "wait 0.1\n"
        "expect text \"きれいになった！\"\n");
    // A clean window is fully transparent and takes no more rubbing.
    EXPECT_EQ(Find("Dirt")->GetComponent<Sprite>()->color.a, 0);
    EXPECT_FALSE(Find("Dirt")->GetComponent<Collider2D>()->Enabled());
}

TEST_F(GestureSceneTest, RubbingLeftOrDownNeverCounts) {
    Play(
        "start InputTest_Scrub\n"
        "drag Dirt 200 600 1.5\n"
        "drag Dirt 360 550 1\n"
        "wait 0.1\n");
    auto* scrub = Find("Dirt")->GetComponent<Scrub>();
    // Two drags the wrong way leave the count at zero, so they cannot add up to a cleaning either.
    EXPECT_EQ(scrub->scrub_count, 0);
    EXPECT_EQ(Find("Dirt")->GetComponent<Sprite>()->color.a, 1);
}

TEST_F(GestureSceneTest, CirclingTheDialTurnsItWithThePointer) {
    Play("start InputTest_Dial\n");
    GameObject* dial = Find("Dial");
    const Vec2 centre{360, 700};
    // Grips the dial 150 to the right of its centre, which is angle zero for the arc below.
    Press(centre + Vec2{150, 0});
    // The Axis object is there only while the dial is held; it is gone after the release.
    EXPECT_TRUE(Find("Board/Dial/Axis"));
    // A quarter circle in 30 steps of 3 degrees each, with a frame for every step so the dial can
    // follow.
    for (int i = 1; i <= 30; ++i) {
        const float a = 3.14159265f / 2 * float(i) / 30;
        In().PointerMove(centre + Vec2{150 * std::cos(a), 150 * std::sin(a)});
        engine().Frame();
    }
    player().Frames(2);  // the last turn lands a frame after the pointer got there
    EXPECT_NEAR(dial->transform.LocalEuler().z, 90, 1);
    Release();
    player().Frames(1);
    EXPECT_FALSE(Find("Board/Dial/Axis"));
    EXPECT_FALSE(Find("dummy"));
    // Removing the helper object must not disturb the angle reached.
    EXPECT_NEAR(dial->transform.LocalEuler().z, 90, 1);
}

TEST_F(GestureSceneTest, TheLeverStepsThroughItsAngles) {
    Play("start InputTest_Dial\n");
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Play("tap Lever\n");
        seen.push_back(Find("Lever")->transform.LocalEuler().z);
    }
    // Three angles in a ring: the first tap goes to 45, the third wraps to 0 and the fourth starts
    // over.
    EXPECT_EQ(seen, (std::vector<float>{45, 90, 0, 45}));
}

}  // namespace
}  // namespace vn
