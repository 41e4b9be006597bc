/*
 * Checks how a task that awaits another hands control down and gets it back. The helper coroutines
 * mark their progress with the current frame, and the tests compare the whole trace after Start
 * and after each Step, so both the order and the frame of every resume are pinned. Start runs a
 * chain down to its first real wait, and when the innermost task ends, its parents go on in that
 * same tick.
 */
#include <gmock/gmock.h>

#include "TaskFixture.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A null trace turns this into a plain wait of `frames` frames. With zero frames the loop never
// suspends, so the task ends without giving up control.
Task Fade(std::vector<std::string>* trace, int frames) {
    if (trace) Mark(trace, "fade start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (trace) Mark(trace, "fade end");
}

// The game's pattern: a fade built by the caller, handed over and awaited inside.
Task SceneMove(std::vector<std::string>* trace, Task fade) {
    Mark(trace, "move start");
    // An empty Task tests false and is stepped over, so a caller with no fade passes Task().
    if (fade) co_await std::move(fade);
    Mark(trace, "move after fade");
    co_await NextFrame();
    Mark(trace, "move end");
}

Task AwaitsLvalue(std::vector<std::string>* trace, bool* emptied) {
    Task fade = Fade(trace, 1);
    co_await fade;
    *emptied = !fade;
    Mark(trace, "parent after");
}

Task Outer(std::vector<std::string>* trace) {
    Mark(trace, "outer start");
    // Only the fade gets a name here; SceneMove is left without one so that the dump has to show a
    // placeholder in the middle of the chain.
    co_await SceneMove(trace, Fade(trace, 2).Named("fade"));
    Mark(trace, "outer end");
}

Task Instant(int* count) {
    ++*count;
    co_return;
}

Task ManyInstantChildren(int* count, int children) {
    // This loop runs inside Start, before anything has suspended; the one after the Fade runs
    // inside a Tick. They cover the two places from which a task can be run.
    for (int i = 0; i < children; ++i) co_await Instant(count);
    co_await Fade(nullptr, 1);
    for (int i = 0; i < children; ++i) co_await Instant(count);
}

TEST_F(TaskTest, ChildRunsFirstAndItsEndResumesTheParentInTheSameTick) {
    std::vector<std::string> trace;
    owner.Start(SceneMove(&trace, Fade(&trace, 2)), "SceneMove");
    EXPECT_THAT(trace, ElementsAre("move start@0", "fade start@0"));
    Step();
    Step();
    // The fade starts in frame 0 and waits two frames, so it ends in frame 2, and the parent's
    // mark carries the same 2. The parent's own NextFrame then ends in frame 3.
    EXPECT_THAT(trace, ElementsAre("move start@0", "fade start@0", "fade end@2", "move after fade@2"));
    Step();
    EXPECT_EQ(trace.back(), "move end@3");
    EXPECT_EQ(owner.RunningCount(), 0u);
}

TEST_F(TaskTest, ChildThatNeverWaitsLetsTheParentGoOnInsideStart) {
    std::vector<std::string> trace;
    owner.Start(SceneMove(&trace, Fade(&trace, 0)));
    EXPECT_THAT(trace, ElementsAre("move start@0", "fade start@0", "fade end@0", "move after fade@0"));
}

TEST_F(TaskTest, EmptyChildIsSkipped) {
    std::vector<std::string> trace;
    owner.Start(SceneMove(&trace, Task()));
    EXPECT_THAT(trace, ElementsAre("move start@0", "move after fade@0"));
}

TEST_F(TaskTest, AwaitingATaskByNameHandsItOverToo) {
    std::vector<std::string> trace;
    bool emptied = false;
    owner.Start(AwaitsLvalue(&trace, &emptied));
    Step();
    EXPECT_THAT(trace, ElementsAre("fade start@0", "fade end@1", "parent after@1"));
    EXPECT_TRUE(emptied);
}

TEST_F(TaskTest, ThreeLevelsUnwindInOneTickAndDumpAsAChain) {
    std::vector<std::string> trace;
    owner.Start(Outer(&trace), "Outer");
    auto lines = scheduler.DebugDump();
    ASSERT_EQ(lines.size(), 1u);
    // Three nested tasks give one line, because only the innermost one is waiting on something.
    EXPECT_THAT(lines[0], HasSubstr("Outer > (unnamed) > fade: NextFrame"));
    StepTo(2);
    EXPECT_THAT(trace, ElementsAre("outer start@0", "move start@0", "fade start@0", "fade end@2",
                                   "move after fade@2"));
    Step();
    EXPECT_EQ(trace.back(), "outer end@3");
    // SceneMove's last wait ends in frame 3, and Outer has nothing left to wait for, so both end
    // marks carry 3.
    EXPECT_EQ(trace[trace.size() - 2], "move end@3");
}

// Each instant child used to resume its parent from its own end, one stack frame deeper every time,
// until a long loop overflowed the stack; both before and after a wait resumed by the scheduler.
TEST_F(TaskTest, LoopOverInstantChildrenDoesNotOverflowTheStack) {
    constexpr int kChildren = 1'000'000;
    int count = 0;
    TaskHandle handle = owner.Start(ManyInstantChildren(&count, kChildren));
    // All of the first million children must finish before Start returns; the one-frame fade then
    // holds back the second million until the Step.
    EXPECT_EQ(count, kChildren);
    Step();
    EXPECT_EQ(count, 2 * kChildren);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace vn::test
