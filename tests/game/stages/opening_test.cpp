// The prologue: its introduction over a hidden top bar, and the back press that ends it leaving for
// stage 1 under a two-second cover.
#include "game/presentation/UI_Fade.h"
#include "game/stages/Manager00.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

class OpeningTest : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        Boot();
        Play("start Opening\nuntil text \"夜の小さな駅\" 8");
        game_ = Controller<Manager00>();
        ASSERT_NE(game_, nullptr);
    }

    Manager00* game_ = nullptr;
};

TEST_F(OpeningTest, TheIntroductionShowsWithoutTopBarOrAdsAndArmsTheLeaving) {
    EXPECT_FALSE(Shown("Toolbar/Top"));
    EXPECT_TRUE(Shown("Toolbar/Bottom"));
    EXPECT_TRUE(game_->ads_limiter);
    EXPECT_TRUE(game_->clear_flg);
    EXPECT_EQ(game_->up_screen->now_up, "TextUp");
}

TEST_F(OpeningTest, TheBackPressAfterTheIntroductionLoadsStageOneUnderATwoSecondCover) {
    ReadToEnd();
    Play("tap BtnBack\nwait 1");
    EXPECT_FALSE(engine().Scenes().GetSceneByName("Stage01"));
    auto* cover = engine().Scenes().FindObject("Fade/Cover")->GetComponent<UI_Fade>();
    EXPECT_TRUE(cover->Blocking());
    Play("until scene Stage01 2\nuntil text \"夜の待合室\" 10");
}

}  // namespace
}  // namespace vn::test
