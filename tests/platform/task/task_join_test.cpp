#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

#include "TaskFixture.h"
#include "platform/task/WhenAll.h"
#include "platform/task/WhenAny.h"

namespace vn::test {
namespace {

using ::testing::HasSubstr;

struct Child {
    bool destroyed = false;
    bool ended = false;
};

TaskOf<int> Counted(int frames, int value, Child* child) {
    Guard guard(&child->destroyed);
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    child->ended = true;
    co_return value;
}

Task Ends(int frames, Child* child) {
    co_await Counted(frames, 0, child);
}

enum class Join { All, Any };

// One joining task and what it saw: the fast child ends at frame 3, the slow one at frame 6.
struct Side {
    Child fast;
    Child slow;
    std::string result;
    std::int64_t at = -1;
};

Task Joiner(Join join, Side* side) {
    if (join == Join::All) {
        auto [a, b, c] = co_await WhenAll(Counted(3, 10, &side->fast), Counted(6, 20, &side->slow), Task());
        side->result = std::to_string(a) + "," + std::to_string(b);
    } else {
        side->result =
            std::to_string(co_await WhenAny(Counted(6, 20, &side->slow), Counted(3, 10, &side->fast)));
    }
    side->at = Now();
}

struct JoinCase {
    const char* name;
    Join join;
    std::int64_t destroy_at;  // when the first owner is destroyed
    bool first_went_on;       // whether the first owner's joiner had already gone on by then
    std::string result;       // the surviving joiner's
    std::int64_t at;
};
void PrintTo(const JoinCase& c, std::ostream* out) {
    *out << c.name;
}

class JoinWithAnOwnerDestroyed : public TaskTest, public ::testing::WithParamInterface<JoinCase> {};

// Two owners join the same kind of tasks; the first owner is destroyed midway. Its joiner and children
// go without being resumed again; the other joiner carries on untouched.
TEST_P(JoinWithAnOwnerDestroyed, OnlyThatOwnersTasksGo) {
    const JoinCase& c = GetParam();
    Side first;
    Side second;
    auto first_owner = std::make_unique<TaskOwner>();
    first_owner->Start(Joiner(c.join, &first), "First");
    owner.Start(Joiner(c.join, &second), "Second");
    StepTo(c.destroy_at);
    first_owner.reset();
    EXPECT_TRUE(first.fast.destroyed);
    EXPECT_TRUE(first.slow.destroyed);
    StepTo(10);

    EXPECT_EQ(first.at >= 0, c.first_went_on);
    EXPECT_EQ(first.slow.ended, false);
    EXPECT_EQ(second.result, c.result);
    EXPECT_EQ(second.at, c.at);
    EXPECT_TRUE(second.fast.ended);
    EXPECT_EQ(second.slow.ended, c.join == Join::All);
    EXPECT_TRUE(second.slow.destroyed);
    EXPECT_EQ(owner.RunningCount(), 0u);
    EXPECT_TRUE(scheduler.DebugDump().empty());
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Joins, JoinWithAnOwnerDestroyed,
                         ::testing::Values(JoinCase{"AllBeforeAnyChildEnds", Join::All, 2, false, "10,20", 6},
                                           JoinCase{"AllAfterOneChildEnded", Join::All, 4, false, "10,20", 6},
                                           JoinCase{"AnyBeforeAnyChildEnds", Join::Any, 2, false, "1", 3},
                                           JoinCase{"AnyAfterItWentOn", Join::Any, 4, true, "1", 3}),
                         [](const auto& test) { return std::string(test.param.name); });

// The children run side by side from the joiner's start, each to its first wait at once.
Task AllAtOnce(Child* a, Child* b, std::int64_t* at) {
    co_await WhenAll(Ends(0, a), Ends(0, b));
    *at = Now();
}

TEST_F(TaskTest, WhenAllOfInstantTasksGoesOnWithoutAFrame) {
    Child a;
    Child b;
    std::int64_t at = -1;
    owner.Start(AllAtOnce(&a, &b, &at));
    EXPECT_EQ(at, 0);
    EXPECT_TRUE(a.ended && b.ended);
}

TaskOf<int> Broken(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error("no such sheet");
}

Task AllWithABrokenOne(Child* slow, std::string* caught, std::int64_t* at) {
    try {
        co_await WhenAll(Counted(6, 1, slow), Broken(2));
    } catch (const std::exception& e) {
        *caught = e.what();
    }
    *at = Now();
}

TEST_F(TaskTest, WhenAllStopsTheOthersWhenOneThrows) {
    Child slow;
    std::string caught;
    std::int64_t at = -1;
    owner.Start(AllWithABrokenOne(&slow, &caught, &at));
    StepTo(10);
    EXPECT_EQ(caught, "no such sheet");
    EXPECT_EQ(at, 2);
    EXPECT_TRUE(slow.destroyed);
    EXPECT_FALSE(slow.ended);
}

// A child that destroys its own joiner's owner runs on to its end and touches nothing of the joiner.
Task DestroysOwner(std::unique_ptr<TaskOwner>* joiner_owner) {
    co_await NextFrame();
    joiner_owner->reset();
    co_await NextFrame();
}

Task JoinsTheDestroyer(std::unique_ptr<TaskOwner>* joiner_owner, Child* other, bool* went_on) {
    co_await WhenAny(DestroysOwner(joiner_owner), Ends(5, other));
    *went_on = true;
}

TEST_F(TaskTest, ChildThatDestroysItsJoinersOwnerIsSafe) {
    auto joiner_owner = std::make_unique<TaskOwner>();
    Child other;
    bool went_on = false;
    joiner_owner->Start(JoinsTheDestroyer(&joiner_owner, &other, &went_on), "Joiner");
    StepTo(10);
    EXPECT_FALSE(joiner_owner);
    EXPECT_FALSE(went_on);
    EXPECT_TRUE(other.destroyed);
    EXPECT_FALSE(other.ended);
    EXPECT_TRUE(scheduler.DebugDump().empty());
}

TEST_F(TaskTest, DebugDumpNamesTheJoinedTasks) {
    Side side;
    owner.Start(Joiner(Join::All, &side), "Ranking");
    auto lines = scheduler.DebugDump();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], HasSubstr("Ranking"));
    EXPECT_THAT(lines[1], HasSubstr("WhenAll[0]"));
    EXPECT_THAT(lines[2], HasSubstr("WhenAll[1]"));
    owner.StopAll();
}

}  // namespace
}  // namespace vn::test
