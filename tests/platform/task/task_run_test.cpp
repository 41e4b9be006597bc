/*
 * Checks the life of a root task from creation to end. A called task function is only a suspended
 * frame until an owner's Start runs it to its first wait; after that each Tick resumes the tasks
 * that are due, in start order. A task that ends leaves both its owner's count and the scheduler's
 * dump, while its handle stays usable. The tests also cover starting an empty task, starting with
 * no current scheduler and starting from inside a Tick.
 */
#include <gmock/gmock.h>

#include "TaskFixture.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The name is taken by value so that the coroutine frame owns it. A reference to the temporary
// string built at the call would dangle by the time the end is marked.
Task Steps(std::vector<std::string>* trace, std::string name) {
    Mark(trace, name + " start");
    co_await NextFrame();
    Mark(trace, name + " end");
}

Task Instant(std::vector<std::string>* trace) {
    Mark(trace, "instant");
    co_return;
}

// A parameter is stored in the coroutine frame before the body runs, so this Guard reports the
// frame's destruction even if the task is never started.
Task HoldsGuard(Guard, bool* ran) {
    *ran = true;
    co_return;
}

// Never ends by itself; it goes only when it is stopped or its owner is destroyed.
Task Forever() {
    for (;;) co_await NextFrame();
}

Task WaitsForFlag(std::vector<std::string>* trace, const bool* flag) {
    Mark(trace, "late start");
    co_await WaitUntil([flag] { return *flag; });
    Mark(trace, "late end");
}

Task StartsLate(TaskOwner* owner, std::vector<std::string>* trace, const bool* flag) {
    co_await NextFrame();
    owner->Start(WaitsForFlag(trace, flag));
}

Task SetsFlag(bool* flag) {
    co_await NextFrame();
    *flag = true;
}

using TaskRun = TaskTest;

TEST_F(TaskRun, CallingATaskFunctionRunsNothingUntilStarted) {
    std::vector<std::string> trace;
    Task task = Steps(&trace, "a");
    EXPECT_TRUE(task);
    EXPECT_FALSE(Task());
    EXPECT_TRUE(trace.empty());

    TaskHandle handle = owner.Start(std::move(task));
    EXPECT_FALSE(task);
    EXPECT_THAT(trace, ElementsAre("a start@0"));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(owner.RunningCount(), 1u);

    Step();
    EXPECT_THAT(trace, ElementsAre("a start@0", "a end@1"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(owner.RunningCount(), 0u);
}

TEST_F(TaskRun, NeverStartedTaskDestroysItsFrameWithoutRunning) {
    bool ran = false;
    bool destroyed = false;
    {
        Task task = HoldsGuard(Guard(&destroyed), &ran);
        Task moved_to;
        // The frame changes hands here and must survive it; it is destroyed when moved_to leaves
        // the scope.
        moved_to = std::move(task);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_FALSE(ran);
    EXPECT_TRUE(destroyed);
}

TEST_F(TaskRun, TaskThatNeverWaitsEndsInsideStart) {
    std::vector<std::string> trace;
    TaskHandle handle = owner.Start(Instant(&trace), "instant");
    EXPECT_THAT(trace, ElementsAre("instant@0"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(handle.Name(), "instant");
    EXPECT_EQ(owner.RunningCount(), 0u);
    EXPECT_TRUE(scheduler.DebugDump().empty());
}

TEST_F(TaskRun, EmptyTaskGivesAnEmptyHandle) {
    TaskHandle handle = owner.Start(Task());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(owner.RunningCount(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(TaskRun, WithoutASchedulerTheTaskIsDroppedWithAnError) {
    // Start finds its scheduler through the current pointer, so clearing it leaves the task
    // nowhere to run. The error has to carry the task's name.
    TaskScheduler::SetCurrent(nullptr);
    std::vector<std::string> trace;
    TaskHandle handle = owner.Start(Steps(&trace, "a"), "orphan");
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("orphan"));
}

TEST_F(TaskRun, TickResumesInStartOrder) {
    std::vector<std::string> trace;
    owner.Start(Steps(&trace, "a"));
    // A second owner starts its task between two of the first owner's, which shows that the order
    // is kept across owners and not owner by owner.
    TaskOwner other;
    other.Start(Steps(&trace, "b"));
    owner.Start(Steps(&trace, "c"));
    Step();
    EXPECT_THAT(trace, ElementsAre("a start@0", "b start@0", "c start@0", "a end@1", "b end@1", "c end@1"));
}

TEST_F(TaskRun, TaskStartedDuringATickRunsAtOnceButResumesOnTheNextTick) {
    // The flag turns true later in the same Tick; the new task must not see it before the next one.
    std::vector<std::string> trace;
    bool flag = false;
    // This task must be started before the one that sets the flag. In frame 1 it starts the late
    // task, which sees false and waits; the flag turns true afterwards, and the late task is
    // checked again in frame 2.
    owner.Start(StartsLate(&owner, &trace, &flag));
    owner.Start(SetsFlag(&flag));
    Step();
    EXPECT_THAT(trace, ElementsAre("late start@1"));
    Step();
    EXPECT_THAT(trace, ElementsAre("late start@1", "late end@2"));
}

TEST_F(TaskRun, DebugDumpListsLiveTasksWithNamesAndWaits) {
    owner.Start(Forever(), "Blinker");
    owner.Start(Forever().Named("SceneMove"));
    // A name given to Start wins over one set with Named.
    owner.Start(Forever().Named("ignored"), "Given");
    TaskHandle unnamed = owner.Start(Forever());
    // Stopped at once through the temporary handle, so five starts leave four lines.
    owner.Start(Forever(), "Stopped").Stop();

    auto lines = scheduler.DebugDump();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], HasSubstr("Blinker: NextFrame after frame 0"));
    EXPECT_THAT(lines[1], HasSubstr("SceneMove"));
    EXPECT_THAT(lines[2], HasSubstr("Given"));
    // The line is compared with whatever name the handle reports, so the test does not depend on
    // how a nameless task is labelled.
    EXPECT_EQ(lines[3].substr(0, unnamed.Name().size()), unnamed.Name());
    EXPECT_FALSE(unnamed.Name().empty());
}

}  // namespace
}  // namespace vn::test
