/*
 * Checks that stopping a task destroys its coroutine frames, and so runs their destructors,
 * without resuming them. Guards in the frames record destruction, and flags set after each wait
 * record a resume, so the two can be told apart. StopBy offers three ways to stop: through the
 * handle, through StopAll, and by destroying the owner. A suspended task goes at once, while a
 * task that stops itself is still running and goes at its next wait. The last tests cover handles
 * and owners that outlive what they refer to.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "TaskFixture.h"

namespace vn::test {
namespace {

using ::testing::ElementsAre;

// The destroyed flags are set by a Guard when its frame goes, the resumed flags by code behind a
// wait. A clean stop leaves the first true and the second false.
struct Flags {
    bool root_destroyed = false;
    bool root_resumed = false;
    bool child_destroyed = false;
    bool child_resumed = false;
};

Task GuardedChild(Flags* flags) {
    Guard guard(&flags->child_destroyed);
    co_await WaitSeconds(1);
    flags->child_resumed = true;
}

// in_child picks where the chain is suspended: at the root's own wait, or in a child the root
// awaits. In the second case two frames have to be destroyed.
Task GuardedRoot(Flags* flags, bool in_child) {
    Guard guard(&flags->root_destroyed);
    if (in_child) {
        co_await GuardedChild(flags);
    } else {
        co_await WaitSeconds(1);
    }
    flags->root_resumed = true;
}

enum class Stopper { Handle, StopAll, DestroyOwner };

// The owner is passed as a reference to its unique_ptr because DestroyOwner resets it, so callers
// have to expect null afterwards.
void StopBy(Stopper stopper, TaskHandle& handle, std::unique_ptr<TaskOwner>& tasks) {
    switch (stopper) {
        case Stopper::Handle:
            handle.Stop();
            break;
        case Stopper::StopAll:
            tasks->StopAll();
            break;
        case Stopper::DestroyOwner:
            tasks.reset();
            break;
    }
}

struct StopCase {
    const char* name;
    Stopper stopper;
    bool in_child;
};
void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.name;
}

class StopSuspended : public TaskTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopSuspended, DestroysTheChainWithoutResumingIt) {
    const StopCase& c = GetParam();
    Flags flags;
    auto tasks = std::make_unique<TaskOwner>();
    TaskHandle handle = tasks->Start(GuardedRoot(&flags, c.in_child), "Guarded");
    Step();
    // The wait lasts one second, which is 60 frames, so after one Step the task must still be
    // suspended. If it were not, the rest of the test would prove nothing.
    ASSERT_TRUE(handle.IsRunning());
    ASSERT_FALSE(flags.root_destroyed);

    StopBy(c.stopper, handle, tasks);
    EXPECT_TRUE(flags.root_destroyed);
    EXPECT_EQ(flags.child_destroyed, c.in_child);
    EXPECT_FALSE(handle.IsRunning());
    if (tasks) {
        EXPECT_EQ(tasks->RunningCount(), 0u);
    }
    EXPECT_TRUE(scheduler.DebugDump().empty());

    // Frame 120 is twice the length of the wait, so a registration left behind in the scheduler
    // would have resumed the task by now.
    StepTo(120);
    EXPECT_FALSE(flags.root_resumed);
    EXPECT_FALSE(flags.child_resumed);
    // Stopping again must be harmless, also when the owner no longer exists.
    handle.Stop();
}

INSTANTIATE_TEST_SUITE_P(Stops, StopSuspended,
                         ::testing::Values(StopCase{"HandleAtOwnWait", Stopper::Handle, false},
                                           StopCase{"HandleInChild", Stopper::Handle, true},
                                           StopCase{"StopAllAtOwnWait", Stopper::StopAll, false},
                                           StopCase{"StopAllInChild", Stopper::StopAll, true},
                                           StopCase{"OwnerDestroyedAtOwnWait", Stopper::DestroyOwner, false},
                                           StopCase{"OwnerDestroyedInChild", Stopper::DestroyOwner, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The stop action comes in as a pointer because it refers to the test's handle, which gets its
// value only after this coroutine has been created.
Task StopsItself(const std::function<void()>* stop, bool at_start, Flags* flags,
                 std::vector<std::string>* trace) {
    Guard guard(&flags->root_destroyed);
    if (!at_start) co_await NextFrame();
    (*stop)();
    Mark(trace, "after stop");
    // The pending stop takes effect at this wait, so the line after it must not run.
    co_await NextFrame();
    flags->root_resumed = true;
}

struct SelfStopCase {
    const char* name;
    Stopper stopper;
    bool at_start;  // during the first run inside Start, else inside a Tick
};
void PrintTo(const SelfStopCase& c, std::ostream* out) {
    *out << c.name;
}

class SelfStop : public TaskTest, public ::testing::WithParamInterface<SelfStopCase> {};

// The task runs on to its next wait and is destroyed there, by whoever was running it.
TEST_P(SelfStop, IsDeferredToTheNextWait) {
    const SelfStopCase& c = GetParam();
    Flags flags;
    std::vector<std::string> trace;
    auto tasks = std::make_unique<TaskOwner>();
    TaskHandle handle;
    // Captures by reference, so a stop made inside a Tick sees the handle assigned below.
    std::function<void()> stop = [&] { StopBy(c.stopper, handle, tasks); };
    handle = tasks->Start(StopsItself(&stop, c.at_start, &flags, &trace), "SelfStop");
    if (!c.at_start) Step();

    // With at_start the stop happens inside Start, in frame 0; otherwise it happens in the single
    // Step, in frame 1. The mark after it proves that the task was not cut off in the middle of
    // its run.
    EXPECT_THAT(trace, ElementsAre(c.at_start ? "after stop@0" : "after stop@1"));
    EXPECT_TRUE(flags.root_destroyed);
    EXPECT_FALSE(handle.IsRunning());
    StepTo(10);
    EXPECT_FALSE(flags.root_resumed);
}

// There is no case for the handle inside Start, because the handle is still empty until Start
// returns.
INSTANTIATE_TEST_SUITE_P(Stops, SelfStop,
                         ::testing::Values(SelfStopCase{"HandleInTick", Stopper::Handle, false},
                                           SelfStopCase{"StopAllInStart", Stopper::StopAll, true},
                                           SelfStopCase{"StopAllInTick", Stopper::StopAll, false},
                                           SelfStopCase{"OwnerDestroyedInStart", Stopper::DestroyOwner, true},
                                           SelfStopCase{"OwnerDestroyedInTick", Stopper::DestroyOwner,
                                                        false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Counts after the wait, so the number is how often the task was resumed, not how often it was
// started.
Task Ticker(int* ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

// Takes a pointer because the other task is started later and its handle is filled in only then.
Task StopsOtherNextFrame(TaskHandle* other) {
    co_await NextFrame();
    other->Stop();
}

TEST_F(TaskTest, TaskStoppedEarlierInTheSameTickIsNotResumed) {
    TaskHandle later;
    // The stopping task is started first, so it is resumed first in the Tick, when the other one
    // is also due in that frame. The count must stay zero.
    owner.Start(StopsOtherNextFrame(&later));
    int ticks = 0;
    later = owner.Start(Ticker(&ticks));
    Step();
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(later.IsRunning());
}

TEST_F(TaskTest, HandleOutlivesItsTaskAndItsOwner) {
    int ticks = 0;
    TaskHandle finished = owner.Start(Task(), "none");
    TaskHandle orphaned;
    {
        // This owner lives for one Step, so the ticker is resumed exactly once before the owner's
        // destructor ends it.
        TaskOwner short_lived;
        orphaned = short_lived.Start(Ticker(&ticks), "Ticker");
        Step();
    }
    EXPECT_FALSE(orphaned.IsRunning());
    orphaned.Stop();
    EXPECT_EQ(orphaned.Name(), "Ticker");
    StepTo(5);
    EXPECT_EQ(ticks, 1);

    TaskHandle moved = std::move(orphaned);
    moved.Stop();
    EXPECT_FALSE(finished.IsRunning());
}

TEST_F(TaskTest, OwnerMayOutliveItsScheduler) {
    Flags flags;
    TaskOwner tasks;
    TaskHandle handle;
    {
        TaskScheduler short_lived;
        // The scheduler's destructor has to clear the current pointer, as the check after this
        // scope expects null.
        TaskScheduler::SetCurrent(&short_lived);
        handle = tasks.Start(GuardedRoot(&flags, true));
    }
    EXPECT_EQ(TaskScheduler::Current(), nullptr);
    EXPECT_TRUE(handle.IsRunning());
    // With the scheduler gone the task can never be resumed, but the owner still holds its frames.
    // Stopping must free root and child without reaching for the dead scheduler.
    tasks.StopAll();
    EXPECT_TRUE(flags.root_destroyed);
    EXPECT_TRUE(flags.child_destroyed);
}

}  // namespace
}  // namespace vn::test
