// A stage's start: panels set up, the start screen, the packaged hint texts, the toolbar faded in,
// and the ad and sound switches around menus, events and the app going to the background.
#include "game/presentation/SoundManager.h"
#include "tests/game/engine/StageContentTest.h"

namespace vn::test {
namespace {

class StageStart : public StageContentTest {};

TEST_F(StageStart, TheStartSequenceLeavesTheStagePlayable) {
    Play("start Stage03\nwait 0.5\nexpect inactive UI/Toolbar/Top\nexpect active Rooms/Blocker");
    Play("wait 1.5\nexpect active UI/Toolbar/Top\nexpect active BtnMoveLeft\nexpect inactive Rooms/Blocker");
    EXPECT_FALSE(Buttons().top_limiter);
    EXPECT_TRUE(AdFront::Instance()->BannerShown());
    EXPECT_EQ(Game()->hint_dl, "鞄を調べてみよう。");
    EXPECT_EQ(Game()->answer_dl, "鞄の鍵で\n改札を開ける。");
    EXPECT_EQ(Game()->hint2_dl, "None") << "a file of comments only leaves its text unset";
    Play("tap BtnHintMenuShow\nexpect text \"鞄を調べてみよう\"");
}

TEST_F(StageStart, WithTheAdLimiterSetMenusLeaveTheAdsAndEventsSwitchTheBanner) {
    StartStage("TestStage");
    AdFront& ads = *AdFront::Instance();
    Play("tap BtnMenuShow");
    EXPECT_FALSE(ads.BannerShown());
    EXPECT_TRUE(ads.RectShown());
    Play("tap BtnMenuClose");
    EXPECT_TRUE(ads.BannerShown());
    EXPECT_FALSE(ads.RectShown());

    Game()->ads_limiter = true;
    Play("tap BtnMenuShow");
    EXPECT_TRUE(ads.BannerShown());
    EXPECT_FALSE(ads.RectShown());
    Play("tap BtnMenuClose");
    EXPECT_TRUE(ads.BannerShown());
    Game()->EventMode(true);
    EXPECT_FALSE(ads.BannerShown());
    EXPECT_TRUE(Shown("Rooms/Blocker"));
    Game()->EventMode(false);
    EXPECT_TRUE(ads.BannerShown());
    EXPECT_FALSE(Shown("Rooms/Blocker"));
}

TEST_F(StageStart, TheBackgroundPausesTheSoundAndAStageResumesIt) {
    struct Case {
        const char* scene;
        bool resumed;
    };
    for (const Case c : {Case{"Stage03", true}, Case{"TestStage", false}}) {
        StartStage(c.scene);
        SoundManager* sound = SoundManager::Instance();
        engine().SetPaused(true);
        EXPECT_TRUE(sound->IsPause()) << c.scene;
        engine().SetPaused(false);
        EXPECT_EQ(sound->IsPause(), !c.resumed) << c.scene << ": no stage number, no resume";
        sound->MuteOff();
    }
}

}  // namespace
}  // namespace vn::test
