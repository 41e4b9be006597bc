/*
 * Checks the input state that a frame sees after events are injected. Events change the state as
 * they arrive, and BeginFrame clears what lasts a single frame, such as down, up and cancel, while
 * held buttons and resting touches carry on. A table of event sequences covers the phases of
 * pointer and touches; the tests after it cover presence, cancelling, keys, acceleration and which
 * instance is current.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vn {
namespace {

// One injected event; Frame starts the next frame.
struct Op {
    // The T kinds are touches and use id; the others act on the single pointer and ignore it.
    // Frame and the two cancel kinds ignore the position.
    enum Kind { Frame, Down, Move, Up, Cancel, TDown, TMove, TUp, TCancel } kind;
    int id = 0;
    Vec2 at;
};

// The parts of a touch that are compared; its position is left out, so the cases check movement
// through delta.
struct TouchSeen {
    int id;
    TouchPhase phase;
    Vec2 delta;
    friend bool operator==(const TouchSeen&, const TouchSeen&) = default;
};

struct PhaseCase {
    const char* name;
    std::vector<Op> ops;
    // down and up are the edges within the last frame, held is the state at its end.
    bool down, held, up;
    std::vector<TouchSeen> touches;
};

void Apply(Input& in, const Op& op) {
    switch (op.kind) {
        case Op::Frame:
            in.BeginFrame();
            break;
        case Op::Down:
            in.PointerDown(op.at);
            break;
        case Op::Move:
            in.PointerMove(op.at);
            break;
        case Op::Up:
            in.PointerUp(op.at);
            break;
        case Op::Cancel:
            in.PointerCancel();
            break;
        case Op::TDown:
            in.TouchDown(op.id, op.at);
            break;
        case Op::TMove:
            in.TouchMove(op.id, op.at);
            break;
        case Op::TUp:
            in.TouchUp(op.id, op.at);
            break;
        case Op::TCancel:
            in.TouchCancel(op.id);
            break;
    }
}

using P = TouchPhase;
// Shorthand for a frame start; it keeps the sequences below readable.
const Op F{Op::Frame};

// Each sequence starts with a frame, and the state is read with no frame start after the last
// event, so edges from the last frame still show. Touch deltas add up within a frame: (10, 10) to
// (12, 10) to (12, 20) gives (2, 0) + (0, 10) = (2, 10), and the lift itself can add to it.
// Touches are listed in the order they landed, not by id. A finger that lifts and lands again in
// one frame is a single new touch with zero delta, not a move of (20, 20).
const PhaseCase kPhaseCases[] = {
    {"nothing", {F}, false, false, false, {}},
    {"press_seen_in_its_frame", {F, {Op::Down}}, true, true, false, {}},
    {"press_then_held", {F, {Op::Down}, F}, false, true, false, {}},
    {"release", {F, {Op::Down}, F, {Op::Up}}, false, false, true, {}},
    {"release_clears_next_frame", {F, {Op::Down}, F, {Op::Up}, F}, false, false, false, {}},
    {"tap_inside_one_frame", {F, {Op::Down}, {Op::Up}}, true, false, true, {}},
    {"release_without_press_is_ignored", {F, {Op::Up}}, false, false, false, {}},
    {"cancel_ends_the_press", {F, {Op::Down}, F, {Op::Cancel}}, false, false, true, {}},
    {"touch_began", {F, {Op::TDown, 3, {10, 10}}}, false, false, false, {{3, P::Began, {}}}},
    {"touch_moved_in_its_first_frame_stays_began",
     {F, {Op::TDown, 0, {10, 10}}, {Op::TMove, 0, {15, 10}}},
     false,
     false,
     false,
     {{0, P::Began, {5, 0}}}},
    {"touch_stationary", {F, {Op::TDown, 0, {10, 10}}, F}, false, false, false, {{0, P::Stationary, {}}}},
    {"touch_moved_sums_deltas",
     {F, {Op::TDown, 0, {10, 10}}, F, {Op::TMove, 0, {12, 10}}, {Op::TMove, 0, {12, 20}}},
     false,
     false,
     false,
     {{0, P::Moved, {2, 10}}}},
    {"touch_moved_then_still",
     {F, {Op::TDown, 0, {10, 10}}, F, {Op::TMove, 0, {12, 10}}, F},
     false,
     false,
     false,
     {{0, P::Stationary, {}}}},
    {"touch_ended",
     {F, {Op::TDown, 0, {10, 10}}, F, {Op::TUp, 0, {11, 10}}},
     false,
     false,
     false,
     {{0, P::Ended, {1, 0}}}},
    {"touch_ended_is_gone_next_frame",
     {F, {Op::TDown, 0, {10, 10}}, F, {Op::TUp, 0, {10, 10}}, F},
     false,
     false,
     false,
     {}},
    {"touch_canceled",
     {F, {Op::TDown, 0, {10, 10}}, {Op::TCancel, 0}},
     false,
     false,
     false,
     {{0, P::Canceled, {}}}},
    {"two_fingers_in_order",
     {F, {Op::TDown, 1, {10, 10}}, F, {Op::TDown, 0, {50, 50}}, {Op::TMove, 1, {10, 12}}},
     false,
     false,
     false,
     {{1, P::Moved, {0, 2}}, {0, P::Began, {}}}},
    {"move_of_unknown_finger_is_ignored",
     {F, {Op::TMove, 7, {1, 1}}, {Op::TUp, 7, {1, 1}}},
     false,
     false,
     false,
     {}},
    {"same_finger_down_again_replaces",
     {F, {Op::TDown, 0, {10, 10}}, {Op::TUp, 0, {10, 10}}, {Op::TDown, 0, {30, 30}}},
     false,
     false,
     false,
     {{0, P::Began, {}}}},
};

class InputPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(InputPhaseTest, FrameSeesWhatWasInjected) {
    const PhaseCase& c = GetParam();
    Input in;
    for (const Op& op : c.ops) Apply(in, op);
    // A tap inside one frame sets both down and up but leaves held false, so the three are checked
    // apart.
    EXPECT_EQ(in.GetPointerDown(), c.down);
    EXPECT_EQ(in.GetPointer(), c.held);
    EXPECT_EQ(in.GetPointerUp(), c.up);
    std::vector<TouchSeen> seen;
    for (int i = 0; i < in.TouchCount(); ++i)
        seen.push_back({in.GetTouch(i).id, in.GetTouch(i).phase, in.GetTouch(i).delta});
    EXPECT_EQ(seen, c.touches);
}

// GoogleTest builds test names from these, so a case name has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, InputPhaseTest, ::testing::ValuesIn(kPhaseCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(InputPointerTest, PositionAndPresence) {
    Input in;
    EXPECT_FALSE(in.PointerPresent());
    // A first move is enough to make the pointer present; no press is needed.
    in.PointerMove({100, 200});
    EXPECT_TRUE(in.PointerPresent());
    EXPECT_EQ(in.PointerPosition(), (Vec2{100, 200}));
    in.PointerDown({110, 210});
    in.PointerMove({120, 220});
    EXPECT_EQ(in.PointerPosition(), (Vec2{120, 220}));
    in.PointerLeave();
    EXPECT_FALSE(in.PointerPresent());
    // Leaving drops presence but not the press, so a button held while the pointer goes outside
    // still counts as held.
    EXPECT_TRUE(in.GetPointer());
}

TEST(InputPointerTest, CancelIsNotAClickAndClearsNextFrame) {
    Input in;
    in.PointerDown({0, 0});
    in.BeginFrame();
    in.PointerCancel();
    // A cancelled press also reports up, as the table above shows, so this flag is what tells it
    // apart from a real release.
    EXPECT_TRUE(in.PointerCanceled());
    in.BeginFrame();
    EXPECT_FALSE(in.PointerCanceled());
    in.PointerDown({0, 0});
    in.PointerUp({0, 0});
    // An ordinary release must not raise the flag again.
    EXPECT_FALSE(in.PointerCanceled());
}

TEST(InputKeyTest, DownHeldUpAndBack) {
    Input in;
    in.BeginFrame();
    in.KeyDown(Key::Escape);
    in.KeyDown(Key::Escape);  // a repeat is no second press
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    // Escape doubles as the back action, with the same one-frame edge.
    EXPECT_TRUE(in.GetBackDown());
    EXPECT_FALSE(in.GetKey(Key::S));
    in.BeginFrame();
    EXPECT_TRUE(in.GetKey(Key::Escape));
    // The key is still held, but the back edge belongs to the frame of the press.
    EXPECT_FALSE(in.GetBackDown());
    in.KeyUp(Key::Escape);
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    EXPECT_FALSE(in.GetKey(Key::Escape));
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyUp(Key::Escape));
}

TEST(InputDeviceTest, AccelerationAndCurrent) {
    Input first;
    // The first instance makes itself current. This holds because the Inputs of other tests are
    // locals that are gone by now.
    EXPECT_EQ(Input::Current(), &first);
    {
        Input second;
        // A later instance doesn't take over by itself; it has to be set.
        EXPECT_EQ(Input::Current(), &first);
        Input::SetCurrent(&second);
        EXPECT_EQ(Input::Current(), &second);
    }
    // When the current instance is destroyed the pointer is cleared and doesn't go back to first,
    // so callers have to expect null.
    EXPECT_EQ(Input::Current(), nullptr);
    EXPECT_EQ(first.Acceleration(), (Vec3{0, 0, 0}));
    first.SetAcceleration({0.1f, -1, 2.5f});
    first.BeginFrame();
    // Acceleration is a reading, not an event, so a new frame keeps the last value.
    EXPECT_EQ(first.Acceleration(), (Vec3{0.1f, -1, 2.5f}));
}

}  // namespace
}  // namespace vn
