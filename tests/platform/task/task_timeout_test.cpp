/*
 * Checks WaitAtMost, which waits for something but gives up after a number of seconds. WaitOn runs
 * one such wait on a condition, a pollable object or a value task, then turns the result into text
 * and notes the frame in which it went on. The table of cases compares both with what is expected
 * under different time scales. A last test checks that a task which loses to the timeout is
 * destroyed unfinished.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "TaskFixture.h"
#include "platform/task/WaitAtMost.h"

namespace vn::test {
namespace {

// Becomes done by the clock alone, with no one having to set it. A negative done_at means it is
// never done.
struct SlowRequest {
    std::int64_t done_at = -1;
    bool IsDone() const { return done_at >= 0 && Now() >= done_at; }
};

TaskOf<int> Answer(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) co_await NextFrame();
    co_return 200;
}

enum class Waited { Condition, Pollable, Task };

struct Outcome {
    std::string what;
    std::int64_t at = -1;
};

Task WaitOn(Waited waited, std::int64_t done_at, double seconds, TaskTime time, Outcome* out) {
    // The request lives in this coroutine's frame, so the reference captured below and the
    // pollable stay valid while the wait is suspended.
    SlowRequest request{done_at};
    switch (waited) {
        case Waited::Condition: {
            WaitResult r = co_await WaitAtMost(
                seconds, [&request] { return request.IsDone(); }, time);
            out->what = r == WaitResult::Done ? "done" : "timed out";
            break;
        }
        case Waited::Pollable: {
            WaitResult r = co_await WaitAtMost(seconds, request, time);
            out->what = r == WaitResult::Done ? "done" : "timed out";
            break;
        }
        case Waited::Task: {
            // An empty optional means that the time ran out; otherwise it holds the task's value.
            std::optional<int> r = co_await WaitAtMost(seconds, Answer(done_at), time);
            out->what = r ? std::to_string(*r) : "timed out";
            break;
        }
    }
    out->at = Now();
}

struct TimeoutCase {
    const char* name;
    Waited waited;
    std::int64_t done_at;  // frame the awaited thing is done (frames it takes, for a task)
    double seconds;
    TaskTime time;
    // Zero stands for a paused game: scaled time stops while real time goes on.
    double time_scale;
    std::string what;
    std::int64_t at;
};
void PrintTo(const TimeoutCase& c, std::ostream* out) {
    *out << c.name;
}

class TimeoutWait : public TaskTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(TimeoutWait, TellsWhichCameFirst) {
    const TimeoutCase& c = GetParam();
    time_scale = c.time_scale;
    Outcome out;
    owner.Start(WaitOn(c.waited, c.done_at, c.seconds, c.time, &out), "Examination");
    // The latest expected end is frame 150, so by frame 200 every case has finished and
    // RunningCount must be zero.
    StepTo(200);
    EXPECT_EQ(out.what, c.what);
    EXPECT_EQ(out.at, c.at);
    EXPECT_EQ(owner.RunningCount(), 0u);
}

// One second is 60 frames, so a limit of 0.5 runs out in frame 30. When the condition and the
// limit both fall in frame 60, done wins. A limit of zero still waits one frame, so it times out
// in frame 1, not 0. With the time scale at zero, two real seconds run out in frame 120, before
// the request is done, while two scaled seconds never pass and the request is done in frame 150.
INSTANTIATE_TEST_SUITE_P(
    Timeouts, TimeoutWait,
    ::testing::Values(
        TimeoutCase{"ConditionInTime", Waited::Condition, 30, 1, TaskTime::Scaled, 1, "done", 30},
        TimeoutCase{"ConditionTooLate", Waited::Condition, 90, 1, TaskTime::Scaled, 1, "timed out", 60},
        TimeoutCase{"ConditionOnTheLastFrameIsDone", Waited::Condition, 60, 1, TaskTime::Scaled, 1, "done",
                    60},
        TimeoutCase{"ConditionAlreadyTrue", Waited::Condition, 0, 1, TaskTime::Scaled, 1, "done", 0},
        TimeoutCase{"ZeroSecondsYieldsAFrame", Waited::Condition, 90, 0, TaskTime::Scaled, 1, "timed out", 1},
        TimeoutCase{"PollableInTime", Waited::Pollable, 12, 0.5, TaskTime::Scaled, 1, "done", 12},
        TimeoutCase{"PollableTooLate", Waited::Pollable, 40, 0.5, TaskTime::Scaled, 1, "timed out", 30},
        TimeoutCase{"RealTimeIgnoresAPausedGame", Waited::Pollable, 150, 2, TaskTime::Real, 0, "timed out",
                    120},
        TimeoutCase{"ScaledTimeWaitsOutAPause", Waited::Pollable, 150, 2, TaskTime::Scaled, 0, "done", 150},
        TimeoutCase{"TaskInTimeGivesItsValue", Waited::Task, 20, 1, TaskTime::Scaled, 1, "200", 20},
        TimeoutCase{"TaskAtOnceGivesItsValue", Waited::Task, 0, 1, TaskTime::Scaled, 1, "200", 0},
        TimeoutCase{"TaskTooLate", Waited::Task, 80, 1, TaskTime::Scaled, 1, "timed out", 60}),
    [](const auto& test) { return std::string(test.param.name); });

struct Probe {
    bool destroyed = false;
    bool ended = false;
};

// Needs five seconds against a limit of one, so it always loses.
Task Slow(Probe* probe) {
    Guard guard(&probe->destroyed);
    co_await WaitSeconds(5);
    probe->ended = true;
}

Task TimesOutSlow(Probe* probe) {
    co_await WaitAtMost(1, Slow(probe));
}

TEST_F(TaskTest, TaskThatTimesOutIsDestroyedUnfinished) {
    Probe probe;
    owner.Start(TimesOutSlow(&probe));
    // Stops in the very frame the limit runs out, so the slow task must be destroyed in that same
    // tick and not some time later.
    StepTo(60);
    EXPECT_TRUE(probe.destroyed);
    EXPECT_FALSE(probe.ended);
    EXPECT_TRUE(scheduler.DebugDump().empty());
}

}  // namespace
}  // namespace vn::test
