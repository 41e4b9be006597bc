/*
 * Tests a static table that holds values of mixed types by name, in memory only as far as these
 * tests use it. They cover typed reads, defaults, replacing, deleting and the logged dump. The
 * table is shared by the whole process, so the fixture empties it before and after each test.
 */
#include "game/data/Session.h"

#include <gtest/gtest.h>

#include "tests/game/data/LogCapture.h"

namespace vn {
namespace {

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override { Session::AllDelete(); }
    void TearDown() override { Session::AllDelete(); }
};

TEST_F(SessionTest, IntegersAreHeldWithTheOffset) {
    Session::SetInt("count", 7);
    EXPECT_EQ(Session::GetInt("count"), 7);
    // Given a pointer, any_cast returns null on a type mismatch instead of throwing, so the assert
    // can report it. The integer sits in the table as a HeldInt, not as a plain int.
    const auto* held = std::any_cast<Session::HeldInt>(&Session::d().at("count"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->bits, 7u + Session::kIntOffset);

    Session::SetInt("low", INT32_MIN);  // wraps around on the way in and out
    EXPECT_EQ(Session::GetInt("low"), INT32_MIN);
}

TEST_F(SessionTest, EachTypeReadsBackAndAbsentKeysReadEmpty) {
    Session::SetFloat("f", 1.5f);
    Session::SetString("プレイステージ", "3");
    Session::SetBoolean("b", true);
    Session::Set("v", std::vector<int>{1, 2});
    EXPECT_EQ(Session::GetFloat("f"), 1.5f);
    EXPECT_EQ(Session::GetString("プレイステージ"), "3");
    EXPECT_TRUE(Session::GetBoolean("b"));
    EXPECT_EQ(Session::Get<std::vector<int>>("v"), (std::vector<int>{1, 2}));

    EXPECT_EQ(Session::GetInt("none"), 0);
    EXPECT_EQ(Session::GetFloat("none"), 0.0f);
    EXPECT_EQ(Session::GetString("none"), "");
    EXPECT_FALSE(Session::GetBoolean("none"));
    // Reading an absent key without a default must not create an entry.
    EXPECT_FALSE(Session::d().contains("none"));
}

TEST_F(SessionTest, ADefaultIsStoredWhenTheKeyIsAbsent) {
    EXPECT_EQ(Session::GetInt("n", 4), 4);
    // The first call stored its default 4, so the 9 is ignored.
    EXPECT_EQ(Session::GetInt("n", 9), 4);
    EXPECT_EQ(Session::GetString("s", "a"), "a");
    EXPECT_EQ(Session::GetString("s"), "a");
}

TEST_F(SessionTest, SetReplacesAValueOfAnyType) {
    Session::SetString("k", "text");
    // A key has no fixed type: the integer takes the place of the string.
    Session::SetInt("k", 2);
    EXPECT_EQ(Session::GetInt("k"), 2);
}

TEST_F(SessionTest, ReadingAnotherTypeLogsAndGivesTheEmptyValue) {
    Session::SetString("k", "text");
    test::LogCapture log;
    // A type mismatch reads as 0, just like an absent key; only the warning tells the two apart.
    EXPECT_EQ(Session::GetInt("k"), 0);
    EXPECT_EQ(log.Count(Log::Level::Warn, "\"k\" holds another type"), 1);
}

TEST_F(SessionTest, DeleteAndShowTable) {
    Session::SetString("a", "x");
    Session::SetBoolean("b", false);
    Session::SetString("c", "gone");
    Session::Delete("c");
    test::LogCapture log;
    Session::ShowTable();
    // The dump is one log line with line breaks inside: a heading, a blank line, then one entry
    // per row. The deleted "c" is absent.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"ShowTable Session\n\na -> x\nb -> False"}));
    Session::AllDelete();
    EXPECT_TRUE(Session::d().empty());
}

}  // namespace
}  // namespace vn
