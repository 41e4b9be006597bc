/*
 * Checks that an exception thrown in a task, or in a condition it waits on, ends that task alone
 * and leaves one error line. Other tasks keep ticking, and a parent waiting for a failed child
 * resumes. The fixture's errors collect the lines, which carry the task's name.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "TaskFixture.h"

namespace vn::test {
namespace {

using ::testing::HasSubstr;

Task Throws(int frames, bool* destroyed) {
    // Lives in the coroutine's frame, so the flag shows that the exception really unwound it.
    Guard guard(destroyed);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("broken sheet row");
}

// Never ends by itself; its count shows that other tasks still get each Tick.
Task Counts(int* ticks) {
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

Task AwaitsThrowingChild(bool* child_destroyed, bool* parent_went_on) {
    // The name joins the parent's in the log, giving 'Stage > LoadHint'.
    co_await Throws(1, child_destroyed).Named("LoadHint");
    *parent_went_on = true;
}

TEST_F(TaskTest, ExceptionEndsOnlyThatTaskAndIsLoggedWithItsName) {
    int ticks = 0;
    bool destroyed = false;
    owner.Start(Counts(&ticks), "Counter");
    TaskHandle failing = owner.Start(Throws(2, &destroyed), "Hint");
    // The failing task throws at frame 2; two more frames show the counter is undisturbed,
    // reaching 4.
    StepTo(4);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("'Hint'"));
    EXPECT_THAT(errors[0], HasSubstr("broken sheet row"));
}

TEST_F(TaskTest, ThrowingChildEndsAndItsParentGoesOn) {
    bool child_destroyed = false;
    bool parent_went_on = false;
    owner.Start(AwaitsThrowingChild(&child_destroyed, &parent_went_on), "Stage");
    Step();
    EXPECT_TRUE(child_destroyed);
    EXPECT_TRUE(parent_went_on);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("'Stage > LoadHint'"));
}

Task FindsLater(const bool* armed) {
    co_await WaitUntil([armed]() -> bool {
        if (*armed) throw std::runtime_error("no such object");
        return false;
    });
}

Task TicksFromInside(TaskScheduler* scheduler) {
    co_await NextFrame();
    // Runs while the scheduler is already inside a Tick, which must refuse a second one.
    scheduler->Tick(scheduler->Clock());
}

TEST_F(TaskTest, ThrowingConditionStopsItsTaskWithAnErrorLine) {
    bool armed = false;
    int ticks = 0;
    owner.Start(FindsLater(&armed), "Finder");
    owner.Start(Counts(&ticks));
    Step();
    // The first Step polls the condition without harm, the second makes it throw, and the third
    // shows that it is not polled again: still one error line.
    armed = true;
    Step();
    Step();
    EXPECT_EQ(ticks, 3);
    // Only the counter is left.
    EXPECT_EQ(owner.RunningCount(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("'Finder'"));
    EXPECT_THAT(errors[0], HasSubstr("no such object"));
}

TEST_F(TaskTest, TickFromInsideATaskIsRefused) {
    owner.Start(TicksFromInside(&scheduler), "Nested");
    Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Tick"));
}

}  // namespace
}  // namespace vn::test
