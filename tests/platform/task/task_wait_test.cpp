/*
 * Checks in which frame each kind of wait ends: the next frame, scaled and real seconds, a
 * condition and a pollable request. The timed tests register waits at different points of a frame
 * and from many start frames, since neither may shift the end. The condition tests make something
 * ready between two ticks and expect the task to go on in the tick that sees it. Tasks write the
 * frame they went on in through a pointer, and -1 means that they have not.
 */
#include <gmock/gmock.h>

#include <optional>

#include "TaskFixture.h"

namespace vn::test {
namespace {

using ::testing::HasSubstr;

// Optionally waits for the Tick of `register_frame` first, so the wait is registered inside a Tick.
Task WaitThenRecord(TaskWait (*make)(double), double seconds, std::optional<std::int64_t> register_frame,
                    std::int64_t* ended) {
    // The frame number is copied into the lambda, so the condition holds no reference to the
    // optional.
    if (register_frame) co_await WaitUntil([f = *register_frame] { return Now() >= f; });
    // The wait is made only here, after the optional first wait, so its time counts from the frame
    // the task has reached.
    co_await make(seconds);
    *ended = Now();
}

// Takes a double it ignores, so that NextFrame fits the same function pointer as the waits that
// take seconds.
TaskWait Frame(double) {
    return NextFrame();
}

struct TimedCase {
    const char* name;
    TaskWait (*make)(double);
    double seconds;
    double time_scale;
    std::int64_t start_frame;
    std::int64_t end_frame;  // -1: still waiting at kHorizon
};
void PrintTo(const TimedCase& c, std::ostream* out) {
    *out << c.name;
}
// Far beyond the latest finite end in the table, frame 121, so a task still waiting here is taken
// as never ending.
constexpr std::int64_t kHorizon = 600;

class TimedWait : public TaskTest, public ::testing::WithParamInterface<TimedCase> {};

// Each case registered three ways, all in the start frame: inside its Tick; after the clock moved but
// before the Tick (Update code, as the engine runs it); after its Tick.
TEST_P(TimedWait, EndsOnTheExpectedFrame) {
    const TimedCase& c = GetParam();
    time_scale = c.time_scale;
    // Stops one frame short, so that the start frame itself can be taken apart below into clock,
    // Tick and what follows.
    StepTo(c.start_frame - 1);
    std::int64_t inside_tick = -1;
    std::int64_t before_tick = -1;
    std::int64_t after_tick = -1;
    // Started a frame early but held by its WaitUntil, so the real wait is registered while the
    // Tick of the start frame is running.
    owner.Start(WaitThenRecord(c.make, c.seconds, c.start_frame, &inside_tick));
    TaskClock clock = Advance();
    // Moves the scheduler's time without resuming anything. Without it, the next task would count
    // from the frame before.
    scheduler.SetClock(clock);
    owner.Start(WaitThenRecord(c.make, c.seconds, std::nullopt, &before_tick));
    // Lets the first task register its wait, and must not end the second one's: a NextFrame
    // registered in frame 1 before this Tick still ends in frame 2.
    scheduler.Tick(clock);
    owner.Start(WaitThenRecord(c.make, c.seconds, std::nullopt, &after_tick));
    StepTo(kHorizon);
    EXPECT_EQ(inside_tick, c.end_frame);
    EXPECT_EQ(before_tick, c.end_frame);
    EXPECT_EQ(after_tick, c.end_frame);
}

// At 60 frames a second, half a second from frame 30 ends in frame 60. At half time scale one
// second takes 120 frames, so from frame 1 it ends in frame 121. Zero or negative seconds still
// cost one frame.
INSTANTIATE_TEST_SUITE_P(Waits, TimedWait,
                         ::testing::Values(TimedCase{"NextFrame", Frame, 0, 1, 1, 2},
                                           TimedCase{"ZeroSecondsYieldsAFrame", WaitSeconds, 0, 1, 1, 2},
                                           TimedCase{"NegativeSecondsYieldsAFrame", WaitSeconds, -3, 1, 1, 2},
                                           TimedCase{"OneSecondIsSixtyFrames", WaitSeconds, 1, 1, 1, 61},
                                           TimedCase{"HalfSecondFromFrame30", WaitSeconds, 0.5, 1, 30, 60},
                                           TimedCase{"HalfTimeScaleDoublesIt", WaitSeconds, 1, 0.5, 1, 121},
                                           TimedCase{"ZeroTimeScaleNeverEnds", WaitSeconds, 1, 0, 1, -1},
                                           TimedCase{"NextFrameUnderZeroTimeScale", Frame, 0, 0, 1, 2},
                                           TimedCase{"RealtimeIgnoresZeroTimeScale", WaitRealtime, 1, 0, 1,
                                                     61},
                                           TimedCase{"ZeroRealtimeYieldsAFrame", WaitRealtime, 0, 1, 5, 6}),
                         [](const auto& test) { return std::string(test.param.name); });

// Time is ticks * step, which lands a hair either side of a whole second depending on the start frame.
TEST_F(TaskTest, OneSecondEndsExactlySixtyFramesLaterFromEveryStartFrame) {
    constexpr std::int64_t kStarts = 120;
    // Sized up front because the tasks keep pointers to the elements; growing the vector later
    // would leave them dangling.
    std::vector<std::int64_t> scaled(kStarts, -1);
    std::vector<std::int64_t> real(kStarts, -1);
    // One Step per round means that pair f starts in frame f. The waits overlap, and the early
    // ones already end while later ones are being started.
    for (std::int64_t f = 0; f < kStarts; ++f) {
        owner.Start(WaitThenRecord(WaitSeconds, 1, std::nullopt, &scaled[f]));
        owner.Start(WaitThenRecord(WaitRealtime, 1, std::nullopt, &real[f]));
        Step();
    }
    // The last pair starts in frame 119 and is due in frame 179, so this leaves one frame to
    // spare.
    StepTo(kStarts + 60);
    for (std::int64_t f = 0; f < kStarts; ++f) {
        EXPECT_EQ(scaled[f], f + 60) << "WaitSeconds started at frame " << f;
        EXPECT_EQ(real[f], f + 60) << "WaitRealtime started at frame " << f;
    }
}

// A minimal pollable: a const IsDone is all the await needs, and body stands for a result read
// afterwards.
struct FakeRequest {
    bool done = false;
    std::string body;
    bool IsDone() const { return done; }
};
// Checked at compile time, so a concept that became too strict or too loose would break the build
// and not a test run.
static_assert(Pollable<FakeRequest>);
static_assert(!Pollable<int>);

// Works through a pointer so that the test can complete the very object being awaited. The body is
// read only after the wait, when it has been filled in.
Task AwaitRequest(FakeRequest* request, std::string* got, std::int64_t* ended) {
    co_await *request;
    *got = request->body;
    *ended = Now();
}

Task AwaitCondition(const bool* flag, std::int64_t* ended) {
    co_await WaitUntil([flag] { return *flag; });
    *ended = Now();
}

struct ConditionCase {
    const char* name;
    bool pollable;
    std::int64_t ready_frame;  // 0: already true when the task starts
};
void PrintTo(const ConditionCase& c, std::ostream* out) {
    *out << c.name;
}

class ConditionWait : public TaskTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionWait, GoesOnAtOnceWhenTrueElseInTheTickThatSeesIt) {
    const ConditionCase& c = GetParam();
    FakeRequest request;
    bool flag = false;
    // Readies both sources, so the same steps serve either kind of case; a task looks at only one
    // of them.
    auto make_ready = [&] {
        request.done = true;
        request.body = "ok";
        flag = true;
    };
    // Ready before Start, so the task must not suspend at all and ends in frame 0 without a Step.
    if (c.ready_frame == 0) make_ready();
    std::string got;
    std::int64_t ended = -1;
    TaskHandle handle = c.pollable ? owner.Start(AwaitRequest(&request, &got, &ended))
                                   : owner.Start(AwaitCondition(&flag, &ended));
    if (c.ready_frame > 0) {
        // For ready frame 5 this stops at frame 4, where the task must still be waiting. The
        // change is made between ticks, and the Step to frame 5 is the first to see it.
        StepTo(c.ready_frame - 1);
        EXPECT_TRUE(handle.IsRunning());
        make_ready();
        Step();
    }
    EXPECT_EQ(ended, c.ready_frame);
    if (c.pollable) {
        EXPECT_EQ(got, "ok");
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, ConditionWait,
                         ::testing::Values(ConditionCase{"ConditionAlreadyTrue", false, 0},
                                           ConditionCase{"ConditionLater", false, 5},
                                           ConditionCase{"PollableAlreadyDone", true, 0},
                                           ConditionCase{"PollableLater", true, 5}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TaskTest, DebugDumpNamesTheAwaitedPollableType) {
    FakeRequest request;
    std::string got;
    std::int64_t ended = -1;
    // The request is never completed, so the task is certain to be waiting when the dump is taken.
    owner.Start(AwaitRequest(&request, &got, &ended), "Ranking");
    auto lines = scheduler.DebugDump();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("Ranking: pollable"));
    // Looked for apart from the prefix, so any namespace text around the type name does not
    // matter.
    EXPECT_THAT(lines[0], HasSubstr("FakeRequest"));
}

}  // namespace
}  // namespace vn::test
