/*
 * Checks how a task's result reaches the task awaiting it, whether that is a value or an
 * exception. Values pass through two levels of co_await in the frame the innermost task ends, and
 * a move-only value arrives intact. An exception climbs the same path until a task catches it; if
 * the root lets it out, the task ends and the fixture's errors receive one entry.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TaskFixture.h"

namespace vn::test {
namespace {

using ::testing::HasSubstr;

// With zero frames it returns without suspending, so the whole chain above it can finish inside
// Start.
TaskOf<int> RowCount(int frames, int rows) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return rows;
}

// Adds a level between the root and the value, so the value crosses two co_awaits.
TaskOf<std::string> Summary(int frames, int rows) {
    const int count = co_await RowCount(frames, rows);
    co_return std::to_string(count) + " rows";
}

Task Root(int frames, int rows, std::string* got, std::int64_t* at) {
    *got = co_await Summary(frames, rows);
    *at = TaskScheduler::Current()->Clock().frame;
}

struct ValueCase {
    const char* name;
    int frames;
    std::int64_t end_frame;
};
void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

class ValueThroughTwoLevels : public TaskTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueThroughTwoLevels, ReachesTheRootInTheFrameTheInnerTaskEnds) {
    const ValueCase& c = GetParam();
    std::string got;
    std::int64_t at = -1;
    owner.Start(Root(c.frames, 42, &got, &at));
    // Going on to frame 10 gives a late result the chance to show up as a wrong frame, since `at`
    // keeps the frame in which the root really went on.
    StepTo(10);
    EXPECT_EQ(got, "42 rows");
    EXPECT_EQ(at, c.end_frame);
}

INSTANTIATE_TEST_SUITE_P(Values, ValueThroughTwoLevels,
                         ::testing::Values(ValueCase{"InnerEndsAtOnce", 0, 0},
                                           ValueCase{"InnerWaitsThreeFrames", 3, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

// A move-only value is handed over, not copied.
TaskOf<std::unique_ptr<int>> Boxed(int v) {
    co_await NextFrame();
    co_return std::make_unique<int>(v);
}

Task TakesBox(int* got) {
    // The unique_ptr is moved out of the finished child, so the box stays valid after the child's
    // frame is gone.
    std::unique_ptr<int> box = co_await Boxed(7);
    *got = *box;
}

TEST_F(TaskTest, MoveOnlyValueIsHandedOver) {
    int got = 0;
    owner.Start(TakesBox(&got));
    Step();
    EXPECT_EQ(got, 7);
}

TaskOf<int> FailsAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("sheet row unreadable");
}

TaskOf<int> PassesOn() {
    // The addition never happens when the awaited task throws: the exception leaves this co_await
    // and ends this task too.
    co_return 1 + co_await FailsAfter(1);
}

Task CatchesIt(std::string* caught) {
    try {
        co_await PassesOn();
    } catch (const std::exception& e) {
        *caught = e.what();
    }
}

// Nothing here catches, so the exception leaves the root and the flag stays false.
Task LeavesIt(bool* went_on) {
    co_await PassesOn();
    *went_on = true;
}

// A task that throws has no value: the awaiting task gets the exception, through every level, instead
// of a made-up value.
TEST_F(TaskTest, ValueTaskThatThrowsPassesTheExceptionUp) {
    std::string caught;
    bool went_on = false;
    // Both roots run the same failing chain and differ only in whether they catch. One error in
    // the list therefore shows that a caught exception is not reported.
    owner.Start(CatchesIt(&caught), "Catcher");
    owner.Start(LeavesIt(&went_on), "Leaver");
    Step();
    EXPECT_EQ(caught, "sheet row unreadable");
    EXPECT_FALSE(went_on);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("'Leaver'"));
    EXPECT_THAT(errors[0], HasSubstr("sheet row unreadable"));
    EXPECT_EQ(owner.RunningCount(), 0u);
}

// An empty TaskOf<int> has no frame to run and no int to give, so the await has to fail instead of
// going on.
Task AwaitsEmpty(bool* went_on) {
    TaskOf<int> empty;
    co_await empty;
    *went_on = true;
}

TEST_F(TaskTest, AwaitingAnEmptyValueTaskIsAnErrorNotAValue) {
    bool went_on = false;
    owner.Start(AwaitsEmpty(&went_on), "Empty");
    // Checked without a Step: the failure comes up while Start is still running the task.
    EXPECT_FALSE(went_on);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("empty task"));
}

}  // namespace
}  // namespace vn::test
