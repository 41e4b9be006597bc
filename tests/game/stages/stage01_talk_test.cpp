// Stage 1's talks as a player sees them: a returning player skips the opening talks with one press,
// and the scissors in the room give way to their portrait while they speak.
#include "game/stages/Manager01.h"
#include "game/story/SpeakerFigure.h"
#include "platform/ui/Sprite.h"
#include "tests/game/stages/StoryStageTest.h"

namespace vn::test {
namespace {

class TalkTest : public StoryStageTest {
  protected:
    void SetUp() override {
        StoryStageTest::SetUp();
        Boot();
    }
};

TEST_F(TalkTest, TheProloguesTalkSkippedStillLeadsIntoStageOne) {
    Play("start Opening\nuntil text \"夜の小さな駅\" 8\ntap BtnSkip\nexpect active BtnBack");
    Play("tap BtnBack\nuntil scene Stage01 4\nuntil text \"夜の待合室\" 10");
}

TEST_F(TalkTest, StageOnesIntroSkippedFreesTheTopBarAsReadingItDoes) {
    Play("start Stage01\nuntil text \"夜の待合室\" 10\ntap BtnSkip\nexpect active BtnBack");
    auto* game = Controller<Manager01>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->btn->top_limiter);
    Back();
    EXPECT_TRUE(game->intro_flg);
    EXPECT_FALSE(game->btn->top_limiter);
    EXPECT_EQ(game->up_screen->now_up, "");
}

TEST_F(TalkTest, WhileTheScissorsTalkTheirFigureInTheRoomIsHidden) {
    Play("start Stage01\nuntil text \"夜の待合室\" 10");
    GameObject* figure = engine().Scenes().FindObject("Rooms/Room0/Sc00_Chara");
    ASSERT_NE(figure, nullptr);
    auto* picture = figure->GetComponent<Sprite>();
    EXPECT_TRUE(picture->Enabled()) << "the narration's first line shows no portrait";
    Play("tap BtnSkip\nwait 0.1");
    EXPECT_TRUE(Shown("Toolbar/Bottom/Charas/Scissors"));
    EXPECT_FALSE(picture->Enabled());
    EXPECT_TRUE(figure->ActiveInHierarchy()) << "hidden, not taken out of the room";
    Back();
    EXPECT_TRUE(picture->Enabled());

    Tap("Rooms/Room0/Sc00_Chara");
    Play("until text \"ヴァルネロはね\" 5");
    EXPECT_FALSE(picture->Enabled()) << "talking to her brings the portrait, not a second her";
}

}  // namespace
}  // namespace vn::test
