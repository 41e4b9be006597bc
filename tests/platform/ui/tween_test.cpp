/*
 * Steps tweens frame by frame and checks the values they write, when they finish and how they
 * restart. Sixty frames make one second, so the frame counts below convert directly into progress.
 * The Tween fixture moves one object and counts its finishes; a table test checks the curves on a
 * bare Tweener without any object. The remaining tests build their own objects to cover the other
 * tween types, Begin, grouping and the message for an object with nothing to fade.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"

namespace vn::test {
namespace {

// A one-second move along x from 0 to 100, so x reads as percent done.
class Tween : public UiTest {
  protected:
    Tween() {
        object = Make("Mover");
        move = object->AddComponent<TweenPosition>();
        move->from = {0, 0, 0};
        move->to = {100, 0, 0};
        // Added in the constructor, so this counter comes before any listener a test adds.
        move->on_finished.AddListener([this] { ++finished; });
    }
    float X() const { return object->transform.LocalPosition().x; }

    GameObject* object = nullptr;
    TweenPosition* move = nullptr;
    int finished = 0;
};

TEST_F(Tween, RunsFromStartThroughMiddleToEndAndFinishesOnce) {
    move->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 0);
    Frames(30);
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_TRUE(move->Enabled());
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 100) << "the end is sampled exactly";
    EXPECT_FALSE(move->Enabled());
    EXPECT_EQ(finished, 1);
    // Keeps running past the end to show that a finished tween neither moves the object nor
    // reports again.
    Frames(30);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(Tween, PlaysBackFromWhereItIsAndResetsToTheStartOfItsDirection) {
    // Runs the forward pass to its end, which is the first of the two finishes counted below.
    Frames(60);
    move->PlayReverse();
    // A quarter of a second back from 100 gives 75; the other 45 frames complete the return.
    Frames(15);
    EXPECT_NEAR(X(), 75, 1e-3);
    Frames(45);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finished, 2);

    move->PlayForward();
    Frames(30);
    move->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 0);
    move->PlayReverse();
    move->ResetToBeginning();
    EXPECT_FLOAT_EQ(X(), 100) << "backwards, the beginning is the end value";
}

TEST_F(Tween, WaitsOutItsDelayThenMovesByTheRestOfTheFrame) {
    move->delay = 0.5f;
    move->ResetToBeginning();
    // -1 lies outside the 0 to 100 the tween can write, so it survives only as long as nothing is
    // sampled.
    object->transform.SetLocalPosition({-1, 0, 0});
    Frames(29);
    EXPECT_FLOAT_EQ(X(), -1) << "nothing is sampled during the delay";
    // 45 frames are 0.75 s; less the delay of 0.5 s that leaves 0.25 s of movement, so x is 25.
    // Dropping the part of the frame left after the delay would make it fall short.
    Frames(16);
    EXPECT_NEAR(X(), 25, 1e-3);
    Frames(45);
    EXPECT_EQ(finished, 1);

    // The tween has finished and disabled itself, so it takes PlayForward as well as the reset to
    // get it running again.
    move->ResetToBeginning();
    move->PlayForward();
    object->transform.SetLocalPosition({-1, 0, 0});
    Frames(29);
    EXPECT_FLOAT_EQ(X(), -1) << "a reset arms the delay again";
}

TEST_F(Tween, PingPongTurnsAtTheEndsAndLoopWrapsWithoutFinishing) {
    move->style = TweenStyle::PingPong;
    // 1.5 s is one full way out and half of the way back, hence 50 while playing backwards. 30
    // more frames reach 0, and 15 after that give 25 going forward again.
    Frames(90);
    EXPECT_NEAR(X(), 50, 1e-3);
    EXPECT_FALSE(move->PlaysForward());
    Frames(30);
    EXPECT_NEAR(X(), 0, 1e-3);
    Frames(15);
    EXPECT_NEAR(X(), 25, 1e-3);
    EXPECT_TRUE(move->PlaysForward());

    move->style = TweenStyle::Loop;
    move->ResetToBeginning();
    // 1.25 s wraps round to a quarter of the second pass. The finish count is still 0 after both
    // styles.
    Frames(75);
    EXPECT_NEAR(X(), 25, 1e-3);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(move->Enabled());
}

TEST_F(Tween, FollowsScaledOrRealTime) {
    clock.time_scale = 0.5;
    // At half speed 60 frames count as 0.5 s. Once the scale is ignored, 30 frames are enough for
    // the other half.
    Frames(60);
    EXPECT_NEAR(X(), 50, 1e-3);
    move->ignore_time_scale = true;
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 100);
}

TEST_F(Tween, AFinishedTweenCanBeRestartedFromItsListener) {
    move->on_finished.AddListener([this] {
        // The counter has already run for this finish, so it reads 1 the first time and 2 after
        // the reverse pass; without the condition the tween would start over again.
        if (finished == 1) move->PlayReverse();
    });
    Frames(61);
    // If the tween disabled itself after calling its listeners, it would undo the restart made in
    // one.
    EXPECT_TRUE(move->Enabled()) << "disabled before the listeners ran";
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finished, 2);
}

struct CurveCase {
    TweenCurve curve;
    float at_quarter, at_half;
};

class TweenCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(TweenCurves, MapTheFactor) {
    Tweener t;
    t.curve = GetParam().curve;
    // Set in every case but used only by Custom: it rises to 1 at the middle and falls back to 0,
    // so a quarter gives 0.5 and the end gives 0, not 1.
    t.curve_keys = {{0, 0}, {0.5f, 1}, {1, 0}};
    EXPECT_NEAR(t.CurveValue(0), 0, 1e-6);
    EXPECT_NEAR(t.CurveValue(0.25f), GetParam().at_quarter, 1e-4);
    EXPECT_NEAR(t.CurveValue(0.5f), GetParam().at_half, 1e-4);
    EXPECT_NEAR(t.CurveValue(1), t.curve == TweenCurve::Custom ? 0 : 1, 1e-6);
}

// The eased numbers follow sine curves. At a quarter, EaseIn is 1 - cos(22.5°) = 0.07612, EaseOut
// is sin(22.5°) = 0.38268, and EaseInOut is 0.25 - 1 / (2π) = 0.09085.
INSTANTIATE_TEST_SUITE_P(Table, TweenCurves,
                         ::testing::Values(CurveCase{TweenCurve::Linear, 0.25f, 0.5f},
                                           CurveCase{TweenCurve::EaseIn, 0.07612f, 0.29289f},
                                           CurveCase{TweenCurve::EaseOut, 0.38268f, 0.70711f},
                                           CurveCase{TweenCurve::EaseInOut, 0.09085f, 0.5f},
                                           CurveCase{TweenCurve::Custom, 0.5f, 1}));

TEST_F(UiTest, EachTweenMovesItsOwnValue) {
    GameObject* o = Make("Thing");
    Sprite* sprite = o->AddComponent<Sprite>();
    auto* spin = o->AddComponent<TweenRotation>();
    // Halfway to 720 is 360, which shows that the angles are blended as plain numbers; as
    // orientations, both ends would be the same and nothing would turn.
    spin->to = {0, 0, 720};
    auto* grow = o->AddComponent<TweenScale>();
    grow->to = {3, 3, 1};
    auto* tint = o->AddComponent<TweenColor>();
    tint->from = {1, 1, 1, 1};
    tint->to = {0, 0, 1, 1};
    tint->curve = TweenCurve::EaseInOut;
    Frames(30);
    EXPECT_NEAR(o->transform.LocalEuler().z, 360, 1e-2);
    EXPECT_NEAR(o->transform.LocalScale().x, 2, 1e-4);
    EXPECT_TRUE(Near(sprite->color, {0.5f, 0.5f, 1, 1}));

    GameObject* group = Make("Group");
    Panel* panel = group->AddComponent<Panel>();
    Sprite* inside = Make("Inside", {}, group)->AddComponent<Sprite>();
    auto* fade = group->AddComponent<TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    Frames(15);
    // A quarter of the way from 1 to 0. The sprite inside keeps its own alpha, since the tween
    // writes to the panel alone.
    EXPECT_NEAR(panel->alpha, 0.75f, 1e-4) << "a panel on the object is what fades";
    EXPECT_FLOAT_EQ(inside->color.a, 1);
}

TEST_F(UiTest, BeginTweensFromTheCurrentValue) {
    GameObject* o = Make("Fader");
    Sprite* sprite = o->AddComponent<Sprite>();
    sprite->color.a = 0.8f;
    // Begin takes the duration before the target and starts from the sprite's present 0.8, so
    // after 0.25 of 0.5 s the alpha is 0.4.
    TweenAlpha* fade = TweenAlpha::Begin(o, 0.5f, 0.f);
    ASSERT_EQ(fade, o->GetComponent<TweenAlpha>());
    EXPECT_FLOAT_EQ(fade->from, 0.8f);
    Frames(15);
    EXPECT_NEAR(sprite->color.a, 0.4f, 1e-4);
    Frames(15);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);

    EXPECT_EQ(TweenAlpha::Begin(o, 0.5f, 1.f), fade) << "the same tween is reused";
    EXPECT_FLOAT_EQ(fade->from, 0);
    int done = 0;
    // The listener is added after Begin returns and is still called, so even a tween of zero
    // length must wait for a frame before it finishes.
    TweenPosition::Begin(o, 0, Vec3{5, 6, 0})->on_finished.AddListener([&] { ++done; });
    Frame();
    EXPECT_EQ(o->transform.LocalPosition(), (Vec3{5, 6, 0}));
    EXPECT_EQ(done, 1) << "no duration finishes on the next frame";
}

TEST_F(UiTest, TweenOnAnObjectWithNothingToFadeSaysSo) {
    Make("Bare")->AddComponent<TweenAlpha>();
    EXPECT_TRUE(TakeOneLogLine("TweenAlpha on Bare"));
}

TEST_F(UiTest, TweenGroupsPickTheirMembers) {
    GameObject* o = Make("Door");
    auto* a = o->AddComponent<TweenPosition>();
    auto* b = o->AddComponent<TweenScale>();
    auto* c = Make("Knob", {}, o)->AddComponent<TweenRotation>();
    // The first tween stays in group 0. The one on the child is found only when the third argument
    // asks for children too.
    b->tween_group = c->tween_group = 1;
    EXPECT_EQ(Tweener::InGroup(*o, 0), std::vector<Tweener*>{a});
    EXPECT_EQ(Tweener::InGroup(*o, 1), std::vector<Tweener*>{b});
    EXPECT_EQ(Tweener::InGroup(*o, 1, true), (std::vector<Tweener*>{b, c}));
}

}  // namespace
}  // namespace vn::test
