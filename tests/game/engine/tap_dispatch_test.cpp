// The stage's own tap check: one 2D point query per press under the UI camera, a 3D ray only when
// no 2D collider is there, the hit handed to Gimmic, and a 0.05 s lock after a 3D tap.
#include "platform/core/Registry.h"
#include "tests/game/engine/StageContentTest.h"

namespace vn::test {
namespace {

class TapDispatch : public StageContentTest {};

// Scenes bind their buttons to BtnManager's handlers by name; each handler needs its row of the table.
TEST_F(TapDispatch, EveryButtonHandlerHasItsRow) {
    StartStage("TestStage");
    const ComponentType* type = ComponentRegistry::Instance().Find("BtnManager");
    ASSERT_NE(type, nullptr);
    for (const MethodInfo& method : type->methods) {
        if (method.name.rfind("Btn", 0) == 0) {
            EXPECT_TRUE(Buttons().CanAct(method.name).has_value()) << method.name;
        }
    }
}

TEST_F(TapDispatch, APointCoveredByA2DAndA3DColliderGoesToThe2DOne) {
    StartStage("TestStage");
    ForgetLog();
    // The sticker's 2D collider lies over the lower right of the clock (a 3D close-up trigger).
    Play("tap 585 915");
    EXPECT_EQ(Logged("Gimmic 2D: St99_Sticker"), 1);
    EXPECT_EQ(Logged("Gimmic: Sc00_Clock"), 0);
    EXPECT_EQ(Ups().now_up, "") << "the close-up under the sticker stays shut";

    Play("tap Rooms/Room0/Sc00_Clock");
    EXPECT_EQ(Logged("Gimmic: Sc00_Clock"), 1);
    EXPECT_EQ(Ups().now_up, "Sc00_Clock");
}

TEST_F(TapDispatch, OneQueryPerPressAndNoneBetweenPresses) {
    StartStage("TestStage");
    const auto points = Game()->PointQueries(), rays = Game()->RayCasts();
    Play("tap 585 915\nwait 1\ntap 30 700\nwait 1\ntap Rooms/Room0/St99_Chara\nwait 2");
    EXPECT_EQ(Game()->PointQueries() - points, 3) << "one point query for each of the three presses";
    EXPECT_EQ(Game()->RayCasts() - rays, 2) << "no ray for the press the 2D sticker took";
}

TEST_F(TapDispatch, ATapOnNothingCallsNoHook) {
    StartStage("TestStage");
    ForgetLog();
    Play("tap 30 700");
    EXPECT_EQ(Logged("Gimmic"), 0);
}

TEST_F(TapDispatch, TwoTapsOnACloseUpTriggerWithinTheLockOpenItOnce) {
    StartStage("TestStage");
    // Tap the trigger, close its view with the back button in the next frame, tap the trigger again
    // in the frame after: 2 frames (0.033 s) after the first tap, still inside the lock.
    QuickTap("Rooms/Room0/Sc00_Clock");
    ASSERT_EQ(Ups().now_up, "Sc00_Clock");
    QuickTap("BtnBack");
    ASSERT_EQ(Ups().now_up, "");
    QuickTap("Rooms/Room0/Sc00_Clock");
    EXPECT_EQ(Ups().now_up, "") << "the second tap fell inside the 0.05 s lock";
    EXPECT_EQ(Logged("Gimmic: Sc00_Clock"), 1);

    Play("wait 0.1");
    QuickTap("Rooms/Room0/Sc00_Clock");
    EXPECT_EQ(Ups().now_up, "Sc00_Clock") << "after the lock a tap opens it again";
}

TEST_F(TapDispatch, TheCoverBlocksTapsUntilTheStageIsUncovered) {
    Play("start TestStage\nwait 0.5\ntap Rooms/Room0/Sc00_Clock");
    EXPECT_EQ(Logged("Gimmic 2D: Cover"), 1);
    EXPECT_EQ(Ups().now_up, "");
    Play("wait 1.5\ntap Rooms/Room0/Sc00_Clock");
    EXPECT_EQ(Ups().now_up, "Sc00_Clock");
}

}  // namespace
}  // namespace vn::test
