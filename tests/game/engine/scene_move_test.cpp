// Leaving a stage: the clear panel and its button, the joint panel's next and retry, game over and
// its two-tap choice, the scene words, and the limiters that keep one press from moving twice.
#include <utility>

#include "game/presentation/SoundManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "tests/game/engine/StageContentTest.h"

namespace vn::test {
namespace {

// The helpers run in a fixed order: StartStage, then ClearTheStage, then OpenTheJoint, since each
// one taps something that only the step before brings up.
class SceneMoves : public StageContentTest {
  protected:
    // Rings the goal and waits until the clear panel's button takes taps.
    void ClearTheStage() { Play("tap Rooms/Room0/St99_Goal\nwait 3.5\nexpect active BtnClear"); }
    // BtnClear must already take taps when this runs. A press made too early is ignored, and the
    // wait for BtnNext would then run out.
    void OpenTheJoint() { Play("tap BtnClear\nuntil active BtnNext 3"); }
    std::string Art(const std::string& name) {
        GameObject* o = engine().Scenes().FindObject(name);
        return o && o->GetComponent<Sprite>() ? o->GetComponent<Sprite>()->art : "(no sprite " + name + ")";
    }
};

TEST_F(SceneMoves, TheClearButtonPressedTwiceSoundsOnceAndShowsTheJointOnce) {
    StartStage("Stage03");
    // At 2.3 s the panel is already active but its button does not react yet, so this tap has to
    // be lost. The further 1.2 s below add up to the 3.5 s that ClearTheStage waits.
    Play("tap Rooms/Room0/St99_Goal\nwait 2.3\nexpect active BtnClear\ntap BtnClear");
    EXPECT_EQ(Played("btn_clear"), 0) << "the button takes taps only once the panel is up";
    Play("wait 1.2\nexpect active BtnClear");
    // The clear is stored by the time the panel is up, before its button has been pressed, so
    // leaving the game at this point keeps the progress.
    EXPECT_EQ(SettingsStore::Current()->GetString("ClearStage3"), "Clear");
    EXPECT_EQ(SettingsStore::Current()->GetInt("LastStage"), 3);
    EXPECT_EQ(Played("stage_clear"), 1);

    // QuickTap lets the second press follow the first by a single frame, which is the case the
    // limiter has to catch.
    QuickTap("BtnClear");
    QuickTap("BtnClear");
    Play("until active BtnNext 3");
    EXPECT_EQ(Played("btn_clear"), 1);
    EXPECT_EQ(Logged("ShowJoint"), 1);
    EXPECT_FALSE(Buttons().system_limiter) << "the joint panel's buttons take taps";
}

TEST_F(SceneMoves, NextAfterStageThreeLoadsStageFourAndWithZeroFillGoesOnWithoutAnInterstitial) {
    // The fill rate is set before the stage starts, so no interstitial is in stock when Next is
    // pressed.
    AdSettings({"AD_INTERSTITIAL_FILL=0"});
    StartStage("Stage03");
    ClearTheStage();
    OpenTheJoint();
    // Lines from the start and the clear are dropped here, so the counts below belong to the press
    // on Next alone.
    ForgetLog();
    Play("tap BtnNext\nuntil scene Stage04 3");
    EXPECT_EQ(Logged("SceneMove: loading Stage04"), 1);
    EXPECT_EQ(Logged("インタースティシャル動画在庫なし"), 1);
    EXPECT_EQ(AdSdk::Network().Calls("Show Interstitial"), 0);
    // An ad would open only after the next stage has loaded, so its absence is checked a second
    // later and not at once.
    Play("wait 1\nexpect inactive AdScreen");
}

TEST_F(SceneMoves, AMoveToASceneTheBuildCannotLoadEndsOnTheStageSelect) {
    ExpectErrors();  // the loader's line about the missing scene file
    StartStage("Stage03");
    ForgetLog();
    // Stage05 is a word the move accepts but a scene the loader cannot bring up, so the fallback
    // is Select. A word that the move does not know at all leaves the player in the current scene
    // instead, as the "Nowhere" case below shows.
    Game()->StartTask(Game()->SceneMove("Stage05", Game()->FadeTask(0.5f)));
    Play("until scene Select 3");
    EXPECT_EQ(Logged("going to Select instead of Stage05"), 1);
}

TEST_F(SceneMoves, NextAfterStageEightLoadsTheResultAndShowsNoInterstitial) {
    StartStage("Stage08");
    // Stage 8's clear button leads to the result by itself; the joint panel is opened here to press Next.
    Game()->StartTask(Game()->ShowJoint());
    Play("until active BtnNext 3");
    ForgetLog();
    Play("tap BtnNext\nuntil scene Result 3");
    EXPECT_EQ(Logged("SceneMove: loading Result"), 1);
    // This shorter text matches the out-of-stock line as well as the playback lines, so zero means
    // that an ad was not even considered.
    EXPECT_EQ(Logged("インタースティシャル"), 0);
    EXPECT_EQ(AdSdk::Network().Calls("Show Interstitial"), 0);
}

TEST_F(SceneMoves, AnInterstitialInStockPlaysAfterTheNextStageLoaded) {
    StartStage("Stage03");
    ClearTheStage();
    OpenTheJoint();
    // The scene has to come first and the ad after it; the extra 0.1 s gives the ad time to open
    // over Stage04.
    Play("tap BtnNext\nuntil scene Stage04 3\nwait 0.1\nexpect active AdScreen");
    EXPECT_EQ(AdSdk::Network().Calls("Show Interstitial"), 1);
    EXPECT_TRUE(SoundManager::Instance()->IsPause()) << "the game is silent under the ad";
    Play("until log \"Interstitial動画再生 Close。\" 8\nexpect inactive AdScreen");
    EXPECT_EQ(Logged("INTERSTITIAL_RESULT === CLOSE"), 1);
    // The sound gets a moment to come back after the close has been logged, so the pause is not
    // checked in the same frame.
    Play("wait 0.1");
    EXPECT_FALSE(SoundManager::Instance()->IsPause());
    EXPECT_TRUE(VideoAds::Instance()->onInterstitialHandler.Empty()) << "the handler let go of the event";
}

TEST_F(SceneMoves, StageEightsClearButtonGoesToTheResult) {
    StartStage("Stage08");
    ClearTheStage();
    // The same button that opens the joint panel in stage 3 goes straight to the result here,
    // hence the count of zero for ShowJoint.
    Play("tap BtnClear\nuntil scene Result 6");
    EXPECT_EQ(Logged("ShowJoint"), 0);
}

TEST_F(SceneMoves, TheLimitersSwallowASecondPressInTheSameFrameAndTheNext) {
    StartStage("Stage03");
    ClearTheStage();
    OpenTheJoint();
    ForgetLog();
    // A second finger on Retry in the same frame as the tap on Next: the engine routes one pointer,
    // so that press is given as a click right after the frame's input was read.
    auto* retry = engine().Scenes().FindObject("BtnRetry")->GetComponent<Button>();
    // exchange returns the old value, so the first poll sees false and clicks, and later polls see
    // true and do nothing, however many frames QuickTap runs.
    bool pressed = false;
    engine().on_input_polled = [&] {
        if (!std::exchange(pressed, true)) retry->Click();
    };
    QuickTap("BtnNext");
    // The hook must go before the scene changes: its lambda holds a pointer to a button of this
    // scene and a reference to a local variable.
    engine().on_input_polled = nullptr;
    Play("wait 3");
    // The first count proves that one move was made, the second which one: Retry reloads Stage03,
    // while Next would have loaded Stage04.
    EXPECT_EQ(Logged("SceneMove: loading"), 1);
    EXPECT_EQ(Logged("SceneMove: loading Stage03"), 1) << "the first press was Retry";
}

TEST_F(SceneMoves, ThePressInTheNextFrameIsSwallowedTheOneAfterGoesThrough) {
    StartStage("TestStage");
    // Each QuickTap is one frame. The menu opens in the first, the hint press in the second is
    // swallowed, and the same press in the third goes through.
    QuickTap("BtnMenuShow");
    QuickTap("BtnHintMenuShow");
    EXPECT_TRUE(Shown("UI/Panels/Menu"));
    EXPECT_FALSE(Shown("UI/Panels/Hint")) << "the press in the next frame was swallowed";
    QuickTap("BtnHintMenuShow");
    EXPECT_TRUE(Shown("UI/Panels/Hint"));
    EXPECT_EQ(Played("btn_hint"), 1) << "its sound comes after the limiter check";

    // The hint closes and the menu's close, one frame later, is swallowed. Both still sound, which
    // makes two btn_cancel, because a close plays its sound whether or not the limiter lets it
    // act.
    QuickTap("BtnHintMenuClose");
    QuickTap("BtnMenuClose");
    EXPECT_TRUE(Shown("UI/Panels/Menu")) << "the panel buttons share one limiter";
    EXPECT_EQ(Played("btn_cancel"), 2) << "a swallowed close still sounds";
}

TEST_F(SceneMoves, AMoveHoldsEveryLimiterUntilTheSceneEnds) {
    StartStage("Stage03");
    ClearTheStage();
    OpenTheJoint();
    // One second is far longer than the frame or two a normal press is held back, so a limiter
    // that is let go on its own would read false here.
    Play("tap BtnNext\nwait 1");
    EXPECT_TRUE(Buttons().system_limiter);
    EXPECT_TRUE(Buttons().top_limiter);
    EXPECT_TRUE(Buttons().bottom_limiter);
}

TEST_F(SceneMoves, GameOverAsksTwiceBeforeRetrying) {
    StartStage("Stage03");
    Play("tap BtnMoveLeft\ntap Rooms/Room1/St99_Trap\nuntil active BtnContinueYes 4");
    EXPECT_TRUE(Shown("Cameras/MainCamera/Grayscale"));
    EXPECT_TRUE(Shown("UI/Toolbar/Top")) << "the toolbars stay drawn through the event";
    EXPECT_TRUE(Game()->BarsHeld());
    // This reference turns false once the manager it points to is destroyed, so it tells a
    // reloaded stage from one that merely looks the same.
    const Ref<GameManager> before(Game());

    Play("tap BtnContinueYes\nwait 0.5");
    // The suffix carries the state: after one tap on Yes its sprite ends in _01, the lit form, and
    // No keeps _02.
    EXPECT_EQ(engine().Scenes().FindObject("BtnContinueYes")->GetComponent<Sprite>()->art,
              "test/btn_overyes_01.svg");
    EXPECT_EQ(engine().Scenes().FindObject("BtnContinueNo")->GetComponent<Sprite>()->art,
              "test/btn_overno_02.svg");
    EXPECT_TRUE(before) << "the first tap only lights the button";

    // The retry has already replaced the scene 0.1 s after the second tap, so Game() below finds
    // the manager of the new scene.
    Play("tap BtnContinueYes\nwait 0.1");
    EXPECT_FALSE(before) << "the second tap retried the stage";
    EXPECT_NE(Game(), nullptr);
    EXPECT_EQ(Logged("SceneMove: loading Stage03"), 1);
}

TEST_F(SceneMoves, GameOverNoTwiceGoesToTheTitle) {
    StartStage("Stage03");
    // No needs the same two taps as Yes: the first selects it, the second acts.
    Play(
        "tap BtnMoveLeft\ntap Rooms/Room1/St99_Trap\nuntil active BtnContinueNo 4\n"
        "tap BtnContinueNo\ntap BtnContinueNo\nuntil scene Title 1");
}

TEST_F(SceneMoves, TheSceneWordsLoadTheirScenes) {
    struct Case {
        const char* word;
        const char* loads;
    };
    // Retry stands for the stage being played, so it gives Stage03 only because every case starts
    // there.
    const Case cases[] = {{"Start", "Opening"}, {"Title", "Title"},   {"Select", "Select"},
                          {"Result", "Result"}, {"Retry", "Stage03"}, {"Stage04", "Stage04"}};
    for (const Case& c : cases) {
        StartStage("Stage03");
        ForgetLog();
        // An empty task is passed as the fade, so the move has nothing to wait for before it
        // loads.
        Game()->StartTask(Game()->SceneMove(c.word, Task()));
        Play(std::string("until scene ") + c.loads + " 3");
        EXPECT_EQ(Logged(std::string("SceneMove: loading ") + c.loads), 1) << c.word;
    }
    StartStage("Stage03");
    // An unknown word must not end the stage: the move logs it and the scene stays as it is.
    Game()->StartTask(Game()->SceneMove("Nowhere", Task()));
    Play("wait 0.1\nexpect scene Stage03");
    EXPECT_EQ(Logged("no scene for \"Nowhere\""), 1);
}

}  // namespace
}  // namespace vn::test
