/*
 * Runs EachFrameFor on the virtual clock of TaskTest and records each call's fraction and frame.
 * The first call comes inside Start with 0, then one follows per Tick until the fraction is 1 or
 * the step returns false. The fraction is scaled time passed divided by the duration, so
 * time_scale stretches the run.
 */
#include <gmock/gmock.h>

#include <vector>

#include "TaskFixture.h"
#include "platform/task/EachFrameFor.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;

// Filled by a running task through a pointer, so it must outlive that task. An ended of -1 means
// the task has not finished.
struct Calls {
    std::vector<float> t;
    std::vector<std::int64_t> frames;
    std::int64_t ended = -1;
    bool completed = false;
};

Task Timed(double seconds, Calls* calls, int stop_after = -1) {
    calls->completed = co_await EachFrameFor(seconds, [calls, stop_after](float t) {
        calls->t.push_back(t);
        calls->frames.push_back(Now());
        // A negative stop_after never stops. The call is recorded first, so 3 lets exactly three
        // calls happen.
        return stop_after < 0 || static_cast<int>(calls->t.size()) < stop_after;
    });
    calls->ended = Now();
}

// The clock counts integer ticks, so a second is sixty frames from every start frame, and the last call
// is exactly 1 in the frame a WaitSeconds of as long ends.
TEST_F(TaskTest, FractionReachesExactlyOneOnTheLastFrameFromEveryStartFrame) {
    constexpr std::int64_t kStarts = 120;
    // Sized up front: the tasks keep pointers to the elements, which growth would move.
    std::vector<Calls> calls(kStarts);
    for (std::int64_t f = 0; f < kStarts; ++f) {
        owner.Start(Timed(1, &calls[f]));
        Step();
    }
    // The last task starts at frame 119 and ends at 179, before this stops at 181.
    StepTo(kStarts + 61);
    for (std::int64_t f = 0; f < kStarts; ++f) {
        const Calls& c = calls[f];
        // One call at the start plus one for each of the 60 frames.
        ASSERT_EQ(c.t.size(), 61u) << "started at frame " << f;
        EXPECT_EQ(c.t.front(), 0.f);
        EXPECT_EQ(c.t.back(), 1.f) << "started at frame " << f;
        EXPECT_LT(c.t[59], 1.f) << "started at frame " << f;
        EXPECT_EQ(c.frames.back(), f + 60);
        EXPECT_EQ(c.ended, f + 60);
        EXPECT_TRUE(c.completed);
        for (std::size_t i = 1; i < c.t.size(); ++i) EXPECT_GT(c.t[i], c.t[i - 1]);
    }
}

TEST_F(TaskTest, EachFrameForWithoutTimeCallsOnceWithOneAndWaitsNoFrame) {
    for (double seconds : {0.0, -1.0}) {
        Calls calls;
        owner.Start(Timed(seconds, &calls));
        EXPECT_THAT(calls.t, ElementsAre(1.f)) << seconds;
        EXPECT_EQ(calls.ended, frame) << seconds;
    }
}

TEST_F(TaskTest, EachFrameForFollowsTheTimeScale) {
    time_scale = 0.5;
    Calls calls;
    // At half speed a frame is worth 1/120 second, so 0.05 seconds take 6 frames and the fraction
    // grows by 1/6.
    owner.Start(Timed(0.05, &calls));
    StepTo(10);
    EXPECT_THAT(calls.t, ElementsAre(0.f, 1.f / 6, 2.f / 6, 3.f / 6, 4.f / 6, 5.f / 6, 1.f));
    EXPECT_EQ(calls.ended, 6);
}

TEST_F(TaskTest, StepThatReturnsFalseEndsItEarly) {
    Calls calls;
    owner.Start(Timed(1, &calls, 3));
    StepTo(10);
    EXPECT_EQ(calls.t.size(), 3u);
    // Calls fall on frames 0, 1 and 2, and the third one stops it in its own frame.
    EXPECT_EQ(calls.ended, 2);
    EXPECT_FALSE(calls.completed);
}

}  // namespace
}  // namespace vn::test
