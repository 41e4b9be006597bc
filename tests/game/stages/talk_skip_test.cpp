// A returning player skips the opening talks: one press on the skip button, then the back press does
// what it does after reading them through.
#include "game/stages/Manager01.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

class TalkSkipTest : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        Boot();
    }
};

TEST_F(TalkSkipTest, TheProloguesTalkSkippedStillLeadsIntoStageOne) {
    Play("start Opening\nuntil text \"夜の小さな駅\" 8\ntap BtnSkip\nexpect active BtnBack");
    Play("tap BtnBack\nuntil scene Stage01 4\nuntil text \"夜の待合室\" 10");
}

TEST_F(TalkSkipTest, StageOnesIntroSkippedFreesTheTopBarAsReadingItDoes) {
    Play("start Stage01\nuntil text \"夜の待合室\" 10\ntap BtnSkip\nexpect active BtnBack");
    auto* game = Controller<Manager01>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->btn->top_limiter);
    Back();
    EXPECT_TRUE(game->intro_flg);
    EXPECT_FALSE(game->btn->top_limiter);
    EXPECT_EQ(game->up_screen->now_up, "");
}

}  // namespace
}  // namespace vn::test
