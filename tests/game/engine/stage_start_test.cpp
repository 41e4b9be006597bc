// A stage's start: panels set up, the start screen, the packaged hint texts, the toolbar faded in,
// and the ad and sound switches around menus, events and the app going to the background.
#include "game/presentation/SoundManager.h"
#include "game/telemetry/ActData.h"
#include "tests/game/engine/StageContentTest.h"

namespace vn::test {
namespace {

// Some tests here use StartStage, which brings a stage to the point where it can be played; the
// first one scripts the start by hand to look at its middle.
class StageStart : public StageContentTest {};

TEST_F(StageStart, TheStartSequenceLeavesTheStagePlayable) {
    // At 0.5 s the stage is still covered: no toolbar yet, and the blocker is up. By 2 s in all
    // both have switched over.
    Play("start Stage03\nwait 0.5\nexpect inactive UI/Toolbar/Top\nexpect active Rooms/Blocker");
    Play("wait 1.5\nexpect active UI/Toolbar/Top\nexpect active BtnMoveLeft\nexpect inactive Rooms/Blocker");
    EXPECT_FALSE(Buttons().top_limiter);
    EXPECT_TRUE(AdSdk::Network().ViewVisible(AdViewKind::Banner));
    // The text files are read during the start, so the hint and the answer, line break included,
    // are ready before a menu is opened.
    EXPECT_EQ(Game()->hint_dl, "鞄を調べてみよう。");
    EXPECT_EQ(Game()->answer_dl, "鞄の鍵で\n改札を開ける。");
    EXPECT_EQ(Game()->hint2_dl, "None") << "a file of comments only leaves its text unset";
    EXPECT_EQ(Ui().hint->hint_label[0]->text, "鞄を調べてみよう。")
        << "the menu's labels hold them from the start";
}

TEST_F(StageStart, WithTheAdLimiterSetMenusLeaveTheAdsAndEventsSwitchTheBanner) {
    StartStage("TestStage");
    AdNetwork& ads = AdSdk::Network();
    // Without the limiter the menu trades the banner for the MRec view, and closing it trades them
    // back.
    Play("tap BtnMenuShow");
    EXPECT_FALSE(ads.ViewVisible(AdViewKind::Banner));
    EXPECT_TRUE(ads.ViewVisible(AdViewKind::MRec));
    Play("tap BtnMenuClose");
    EXPECT_TRUE(ads.ViewVisible(AdViewKind::Banner));
    EXPECT_FALSE(ads.ViewVisible(AdViewKind::MRec));

    // With the limiter set the menu touches neither view, but EventMode still hides the banner and
    // brings it back.
    Game()->ads_limiter = true;
    Play("tap BtnMenuShow");
    EXPECT_TRUE(ads.ViewVisible(AdViewKind::Banner));
    EXPECT_FALSE(ads.ViewVisible(AdViewKind::MRec));
    Play("tap BtnMenuClose");
    EXPECT_TRUE(ads.ViewVisible(AdViewKind::Banner));
    Game()->EventMode(true);
    EXPECT_FALSE(ads.ViewVisible(AdViewKind::Banner));
    EXPECT_TRUE(Shown("Rooms/Blocker"));
    Game()->EventMode(false);
    EXPECT_TRUE(ads.ViewVisible(AdViewKind::Banner));
    EXPECT_FALSE(Shown("Rooms/Blocker"));
}

TEST_F(StageStart, TheBackgroundPausesTheSoundAndAStageResumesItWhileAdsAreOn) {
    struct Case {
        const char* scene;
        const char* adenable;
        bool paused;
        bool resumed;
    };
    // Sound pauses only while ads are on, and only a numbered stage resumes it. So Stage03 ends
    // unpaused, TestStage stays paused, and with ads off there was no pause to lift.
    for (const Case c : {Case{"Stage03", "adon", true, true}, Case{"TestStage", "adon", true, false},
                         Case{"Stage03", "adoff", false, false}}) {
        // The entry is changed before the stage starts, so the whole run of the case sees the new
        // value.
        for (Data& entry : ActData::data().datas)
            if (entry.key == "adenable") entry.SetValue(c.adenable);
        StartStage(c.scene);
        SoundManager* sound = SoundManager::Instance();
        engine().SetPaused(true);
        EXPECT_EQ(sound->IsPause(), c.paused) << c.scene << " " << c.adenable;
        engine().SetPaused(false);
        EXPECT_EQ(sound->IsPause(), c.paused && !c.resumed) << c.scene << ": no stage number, no resume";
        // The TestStage case ends with the sound still paused, and the next case expects none, so
        // the sound is put back on between them.
        sound->MuteOff();
    }
    // The edited entries are shared data that would outlast this test, so they are loaded afresh.
    ActDataUtility::Reload();
}

}  // namespace
}  // namespace vn::test
