/*
 * Checks the gesture components one at a time in small scenes built in code, without packaged
 * scenes. A fixture builds the object and its component, a test moves the pointer, touches, tilt
 * or objects, and a frame runs after each change so the component can react. Listeners append a
 * word to a string or raise a counter, so one comparison covers which events came, how often and
 * in what order. Other results, such as positions and zoom, are read from the components and
 * transforms.
 */
#include <gtest/gtest.h>

#include "game/stages/gestures/CollisionBase.h"
#include "game/stages/gestures/DragMoveObject.h"
#include "game/stages/gestures/EventTriggerRelay.h"
#include "game/stages/gestures/PhysicsTriggerRelay.h"
#include "game/stages/gestures/Pinch.h"
#include "game/stages/gestures/Shake.h"
#include "game/stages/gestures/Swipe.h"
#include "game/stages/gestures/ToggleRotation_Anime.h"
#include "platform/core/Registry.h"
#include "platform/ui/TransformTween.h"
#include "tests/game/stages/TouchSceneTest.h"

namespace vn {
namespace {

// A pointer movement, the threshold it has to pass and the direction it should raise. The longer
// axis decides: {-120, 30} is left. Equal axes, as in {2, 2}, raise nothing, and {1.5, 0} falls
// short of a threshold of 2.
struct SwipeCase {
    Vec2 move;
    float threshold;
    std::string expected;  // "" for none
};

class SwipeTest : public test::TouchSceneTest, public ::testing::WithParamInterface<SwipeCase> {
  protected:
    void SetUp() override {
        TouchSceneTest::SetUp();
        swipe_ = Box("Pad", {360, 640, 0}, {600, 600})->AddComponent<Swipe>();
        // Each of the four events appends its own name, so a swipe that raised two directions, or
        // one twice, would show in raised_.
        for (auto [list, name] : {std::pair{&swipe_->swipe_up, "up"},
                                  {&swipe_->swipe_down, "down"},
                                  {&swipe_->swipe_left, "left"},
                                  {&swipe_->swipe_right, "right"}})
            list->AddListener([this, n = std::string(name)] { raised_ += n; });
    }
    Swipe* swipe_ = nullptr;
    std::string raised_;
};

TEST_P(SwipeTest, OneDirectionPastTheThreshold) {
    swipe_->threshold = GetParam().threshold;
    Press({360, 640});
    MoveTo(Vec2{360, 640} + GetParam().move, 6);
    Release();
    EXPECT_EQ(raised_, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SwipeTest,
                         ::testing::Values(SwipeCase{{3, 1}, 2, "right"}, SwipeCase{{2, 2}, 1, ""},
                                           SwipeCase{{1.5f, 0}, 2, ""}, SwipeCase{{-120, 30}, 2, "left"},
                                           SwipeCase{{20, 150}, 2, "up"}, SwipeCase{{0, -150}, 2, "down"}));

TEST_F(SwipeTest, LeavingThePadJudgesTheSwipeThereAndNotAgain) {
    Press({360, 640});
    // The pad spans 60 to 660 across. Steps of 34 from 360 reach 666 at the ninth, so the swipe is
    // judged on leaving, before any release.
    MoveTo({700, 640}, 10);
    EXPECT_EQ(raised_, "right");
    // A long way up outside the pad, then the release: neither may add a second direction.
    MoveTo({700, 1200}, 10);
    Release();
    EXPECT_EQ(raised_, "right");
}

TEST_F(SwipeTest, AMouseMerelyPassingOverJudgesNothing) {
    // The pointer enters and leaves the pad with no press, which must not count as a swipe start.
    In().PointerMove({360, 640});
    engine().Frame();
    MoveTo({10, 10}, 5);
    EXPECT_EQ(raised_, "");
}

// The piece is a child of a frame that is itself moved: local {100, 100} is {200, 200} in the
// scene. This shows whether pointer positions are turned into local ones.
class DragMoveTest : public test::TouchSceneTest {
  protected:
    void SetUp() override {
        TouchSceneTest::SetUp();
        GameObject* frame = Root("Frame", {100, 100, 0});
        piece_ = frame->CreateChild("Piece");
        piece_->transform.SetLocalPosition({100, 100, 0});
        piece_->AddComponent<BoxCollider2D>()->size = {80, 80};
        drag_ = piece_->AddComponent<DragMoveObject>();
    }
    GameObject* piece_ = nullptr;
    DragMoveObject* drag_ = nullptr;
};

TEST_F(DragMoveTest, FollowsThePointerKeepingItsGrip) {
    // Gripped 10 right of and 10 below the centre. With the pointer at {410, 290} the centre is at
    // {400, 300}, which is {300, 200} inside the frame.
    Press({210, 190});
    MoveTo({410, 290}, 5);
    EXPECT_EQ(piece_->transform.LocalPosition(), (Vec3{300, 200, 0}));
    Release();
    EXPECT_EQ(drag_->offset, Vec3{});
}

TEST_F(DragMoveTest, ALimitStopsAtTheBoxAndSetsAnEdgeObjectBackOnIt) {
    drag_->limit_on = true;
    // The limits are in the frame's local coordinates. The pointer at {500, 400} asks for {400,
    // 300} and the piece stops at {150, 120}.
    drag_->limit_min = {0, 0, 0};
    drag_->limit_max = {150, 120, 0};
    Press({200, 200});
    MoveTo({500, 400}, 10);
    EXPECT_EQ(piece_->transform.LocalPosition(), (Vec3{150, 120, 0}));
    Release();
    piece_->transform.SetLocalPosition({150.005f, 60, 0});  // just outside, within the 0.01 slack
    // Pressed exactly on the piece's centre, so the grip is zero and pointer x minus 100 is the
    // local x.
    Press({250.005f, 160});
    MoveTo({200, 160}, 2);
    EXPECT_FLOAT_EQ(piece_->transform.LocalPosition().x, 100.f);
    // Asks for a local x of 300 and is held at 150 once more, so starting just outside does not
    // switch the limit off.
    MoveTo({400, 160}, 2);
    EXPECT_FLOAT_EQ(piece_->transform.LocalPosition().x, 150.f);
}

TEST_F(DragMoveTest, APausedPieceStaysButStillRecordsThePress) {
    drag_->pause_flg = true;
    Press({200, 200});
    // The pause stops the movement, not the bookkeeping: the press point is stored here and
    // cleared on release.
    EXPECT_NE(drag_->screen_point, Vec3{});
    MoveTo({400, 400}, 5);
    EXPECT_EQ(piece_->transform.LocalPosition(), (Vec3{100, 100, 0}));
    Release();
    EXPECT_EQ(drag_->screen_point, Vec3{});
}

class RelayTest : public test::TouchSceneTest {
  protected:
    void SetUp() override {
        TouchSceneTest::SetUp();
        relay_ = Box("Button", {360, 640, 0}, {200, 200})->AddComponent<EventTriggerRelay>();
        relay_->On_Press.AddListener([this] { raised_ += "press "; });
        relay_->On_DubClick.AddListener([this] { raised_ += "double "; });
        relay_->On_Release.AddListener([this] { raised_ += "release "; });
        relay_->On_Exit.AddListener([this] { raised_ += "exit "; });
        // Hold is counted and kept out of raised_, because it comes again frame after frame.
        relay_->On_Hold.AddListener([this] { ++holds_; });
    }
    EventTriggerRelay* relay_ = nullptr;
    std::string raised_;
    int holds_ = 0;
};

TEST_F(RelayTest, TwoQuickPressesAreADoublePress) {
    player().TapAt({360, 640});
    player().TapAt({360, 640});
    // The second press raises the double press in place of a plain one, while both releases are
    // reported.
    EXPECT_EQ(raised_, "press release double release ");
}

TEST_F(RelayTest, SlowPressesArePressesTwice) {
    player().TapAt({360, 640});
    // A gap of 0.2 seconds is already too long for a double press.
    player().Seconds(0.2);
    player().TapAt({360, 640});
    EXPECT_EQ(raised_, "press release press release ");
}

TEST_F(RelayTest, HoldingRaisesHoldAndLeavingEndsIt) {
    Press({360, 640});
    player().Frames(5);
    EXPECT_GE(holds_, 5);
    // The button reaches up to 740, and the first of the three steps is at 760, so the exit comes
    // before the release.
    MoveTo({360, 1000}, 3);
    Release();
    // The release is still reported with the pointer outside, after the exit.
    EXPECT_EQ(raised_, "press exit release ");
}

class ShakeTest : public test::TouchSceneTest {
  protected:
    void SetUp() override {
        TouchSceneTest::SetUp();
        shake_ = Root("Phone")->AddComponent<Shake>();
        shake_->sensitivity = 0.5f;
        shake_->shake_max = 3;
        shake_->shake_event.AddListener([this] { ++events_; });
    }
    // One acceleration reading along x, held for one frame. With a sensitivity of 0.5, a tilt of
    // 0.9 is a swing and 0.2 is not.
    void Tilt(float x) {
        In().SetAcceleration({x, 0, 0});
        engine().Frame();
    }
    Shake* shake_ = nullptr;
    int events_ = 0;
};

TEST_F(ShakeTest, CountsSwingPairsAndFiresOnce) {
    Tilt(-0.9f);  // a swing back with none forward counts nothing
    for (int i = 0; i < 2; ++i) {
        Tilt(0.9f);
        Tilt(-0.9f);
    }
    // Two full pairs, one short of shake_max, so the event has not come yet.
    EXPECT_EQ(shake_->shake_cnt, 2);
    EXPECT_EQ(events_, 0);
    Tilt(0.9f);
    // A weak tilt neither completes the pair nor cancels the forward swing before it; the swing
    // back then makes the third pair.
    Tilt(0.2f);
    EXPECT_EQ(events_, 0);
    Tilt(-0.9f);
    EXPECT_EQ(events_, 1);
    Tilt(0.9f);
    Tilt(-0.9f);
    // A fourth pair raises nothing more: shake_clear stays set once the event has fired.
    EXPECT_EQ(events_, 1);
    EXPECT_TRUE(shake_->shake_clear);
}

TEST_F(ShakeTest, TheSKeyStandsInOnADesktop) {
    // Each press counts as a whole pair, so three reach shake_max. The key goes up for a frame in
    // between so that the next one is a new press.
    for (int i = 0; i < 3; ++i) {
        In().KeyDown(Key::S);
        engine().Frame();
        In().KeyUp(Key::S);
        engine().Frame();
    }
    EXPECT_EQ(events_, 1);
}

class PinchTest : public test::TouchSceneTest {};

TEST_F(PinchTest, SpreadOverZoomSpeedAndZeroWhenAFingerLifts) {
    auto* pinch = Root("Map")->AddComponent<Pinch>();
    In().TouchDown(0, {235, 600});
    In().TouchDown(1, {485, 600});
    engine().Frame();
    // The distance at the start, 485 minus 235, which later spreads are measured against.
    EXPECT_FLOAT_EQ(pinch->backdist, 250);
    In().TouchMove(0, {110, 600});
    In().TouchMove(1, {610, 600});
    engine().Frame();
    // The fingers are 500 apart, 250 more than at the start, and 250 / 500 gives 0.5.
    EXPECT_FLOAT_EQ(pinch->zoom_value, 0.5f);
    In().TouchMove(0, {0, 600});
    In().TouchMove(1, {720, 600});
    engine().Frame();
    // Measured from the start and not from the last frame: (720 - 250) / 500 is 0.94, where the
    // last step alone would give 0.44.
    EXPECT_FLOAT_EQ(pinch->zoom_value, 0.94f);
    In().TouchUp(1, {720, 600});
    engine().Frame();
    EXPECT_EQ(pinch->zoom_value, 0);
}

// Takes the forwarded contacts. Enter and exit are logged by name to show their order; stays are
// only counted, and a null object is logged as "?".
class ContactReceiver : public Component {
  public:
    void Enter(GameObject* other) { log += "enter:" + (other ? other->Name() : std::string("?")) + " "; }
    void Stay(GameObject*) { ++stays; }
    void Exit(GameObject* other) { log += "exit:" + (other ? other->Name() : std::string("?")) + " "; }
    std::string log;
    int stays = 0;
};

class ContactTest : public test::TouchSceneTest {
  protected:
    void SetUp() override {
        TouchSceneTest::SetUp();
        // The registry is one object for the whole process, while SetUp runs before each test, so
        // the flag keeps the type from being registered again.
        static bool registered = false;
        if (!registered) {
            // Ties the message names to the methods; a forwarder reaches the receiver through
            // these names, so they must match what it sends.
            ComponentRegistry::Instance()
                .Register<ContactReceiver>("TestContactReceiver")
                .Method("TriggerEnterReceiver2D", &ContactReceiver::Enter)
                .Method("TriggerStayReceiver2D", &ContactReceiver::Stay)
                .Method("TriggerExitReceiver2D", &ContactReceiver::Exit);
            registered = true;
        }
        place_ = Box("Place", {360, 640, 0}, {100, 100});
        place_->GetComponent<BoxCollider2D>()->is_trigger = true;
        a_ = Box("A", {100, 100, 0}, {50, 50}, true);
        b_ = Box("B", {600, 100, 0}, {50, 50}, true);
    }
    // Jumps an object to a place and runs one frame so the contacts are worked out. It hides the
    // fixture's pointer MoveTo, which tests of this class therefore cannot call by its bare name.
    void MoveTo(GameObject* o, Vec3 at) {
        o->transform.SetLocalPosition(at);
        engine().Frame();
    }
    GameObject* place_ = nullptr;
    GameObject* a_ = nullptr;
    GameObject* b_ = nullptr;
};

TEST_F(ContactTest, TheRelayHoldsOneWatchedObjectAtATime) {
    auto* relay = place_->AddComponent<PhysicsTriggerRelay>();
    relay->target = {a_, b_};
    std::string raised;
    relay->Enter_Event.AddListener([&] { raised += "enter "; });
    relay->Exit_Event.AddListener([&] { raised += "exit "; });
    MoveTo(a_, {360, 640, 0});
    EXPECT_EQ(relay->object_name, "A");
    // B comes and goes while A is held. It is on the watch list too, but raises no enter of its
    // own, and its leaving must not end A's hold.
    MoveTo(b_, {370, 650, 0});
    MoveTo(b_, {600, 100, 0});
    EXPECT_EQ(raised, "enter ");
    MoveTo(a_, {100, 100, 0});
    EXPECT_EQ(raised, "enter exit ");
    EXPECT_EQ(relay->object_name, "");
}

TEST_F(ContactTest, SwitchingAColliderOffIsNoLeaving) {
    auto* relay = place_->AddComponent<PhysicsTriggerRelay>();
    relay->target = {a_};
    MoveTo(a_, {360, 640, 0});
    // Both colliders go off with A still inside. The contact ends, but nothing moved away, so the
    // relay goes on holding A.
    place_->GetComponent<BoxCollider2D>()->SetEnabled(false);
    a_->GetComponent<BoxCollider2D>()->SetEnabled(false);
    engine().Frame();
    EXPECT_EQ(relay->object_name, "A");
}

TEST_F(ContactTest, CollisionBaseForwardsOnlyTheConfiguredPhases) {
    GameObject* sink = Root("Sink");
    auto* receiver = sink->AddComponent<ContactReceiver>();
    auto* forward = place_->AddComponent<CollisionBase>();
    forward->衝突検出次元 = CollisionBase::Dimension::Physics2D;
    forward->衝突種類 = CollisionBase::Type::トリガー;
    // The phases are flags joined with |; Stay is left out.
    forward->衝突検出 = CollisionBase::Enter | CollisionBase::Exit;
    forward->衝突送信先オブジェクト = sink;
    EXPECT_TRUE(forward->IsTriggerEnter2D());
    EXPECT_FALSE(forward->IsTriggerStay2D());
    EXPECT_FALSE(forward->IsCollisionEnter2D());
    MoveTo(a_, {360, 640, 0});
    // Frames spent inside the place, in which a stay would be forwarded if that phase were on.
    player().Frames(3);
    MoveTo(a_, {100, 100, 0});
    EXPECT_EQ(receiver->log, "enter:A exit:A ");
    EXPECT_EQ(receiver->stays, 0);

    // The overlap is still a trigger contact, so with the kind switched to collisions the same
    // move must add nothing to the log.
    forward->衝突種類 = CollisionBase::Type::コリジョン;
    MoveTo(a_, {360, 640, 0});
    EXPECT_EQ(receiver->log, "enter:A exit:A ");
}

class ToggleAnimeTest : public test::TouchSceneTest {};

TEST_F(ToggleAnimeTest, TurnsBackToTheFirstAngleFromWhereverItStands) {
    GameObject* knob = Box("Knob", {360, 640, 0}, {100, 100});
    auto* tween = knob->AddComponent<TweenRotation>();
    tween->duration = 0.25f;
    // Keeps the tween from running by itself before the toggle starts it.
    tween->SetEnabled(false);
    auto* toggle = Root("Toggle")->AddComponent<ToggleRotation_Anime>();
    toggle->target_object = knob;
    toggle->change_rotation = {{0, 0, 0}, {0, 0, 90}, {0, 0, 180}};
    toggle->Change_Rotation();
    // The knob takes no press while it turns; its collider comes back once the turn is over.
    EXPECT_FALSE(knob->GetComponent<BoxCollider2D>()->Enabled());
    // Longer than the 0.25 seconds of the tween, so the turn has surely ended.
    player().Seconds(0.4);
    EXPECT_EQ(knob->transform.LocalEuler(), (Vec3{0, 0, 90}));
    EXPECT_TRUE(knob->GetComponent<BoxCollider2D>()->Enabled());
    toggle->Change_Rotation();
    player().Seconds(0.4);
    // The knob should be at 180 after the second turn; now it matches none of the listed angles.
    knob->transform.SetLocalEuler({0, 0, 200});  // pushed on by something else
    toggle->Change_Rotation();
    EXPECT_EQ(toggle->roll_state, 0);
    player().Seconds(0.4);
    // The third turn wraps to entry 0 and ends exactly on its angle. The target comes from the
    // list, not from adding a step to the 200 it stood at.
    EXPECT_EQ(knob->transform.LocalEuler(), (Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace vn
