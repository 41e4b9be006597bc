/*
 * Runs the screen fades in game time and checks when they block taps, what alpha they leave and
 * which events they raise. Each test builds its objects in a scene made in code or takes a shared
 * fader through Instance(), starts a fade, lets time pass and reads the result at moments chosen
 * just before and after an expected change. Fades that change the scene are checked together with
 * what they set off, such as an interstitial ad. Static flags and command line settings outlive a
 * test, so the fixtures set them back.
 */
#include <gtest/gtest.h>

#include "game/ads/AdSdk.h"
#include "game/ads/VideoAds.h"
#include "game/app/BuildConfig.h"
#include "game/app/StageManager.h"
#include "game/presentation/CameraFade.h"
#include "game/presentation/FadeManager.h"
#include "game/presentation/FadeManagerOrv.h"
#include "game/presentation/UI_Fade.h"
#include "game/presentation/myFade.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "tests/game/presentation/PresentationTest.h"

namespace vn {
namespace {

// Puts a button under a cover that fills the screen, so that a tap in the middle tells whether the
// fade lets input through.
class UiFadeTest : public test::PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        GameObject* ui = Root("UI");
        ui->AddComponent<Panel>();
        GameObject* button = ui->CreateChild("Btn");
        button->transform.SetLocalPosition({360, 640, 0});
        button->AddComponent<Sprite>()->size = {200, 200};
        button->AddComponent<Button>()->on_click.AddListener([this] { ++clicks_; });

        GameObject* cover = Root("Cover");
        // The high depth puts the cover above the button's panel, so its collider, once enabled,
        // takes the tap first.
        cover->AddComponent<Panel>()->depth = 100;
        cover->transform.SetLocalPosition({360, 640, 0});
        auto* sprite = cover->AddComponent<Sprite>();
        sprite->size = {720, 1280};
        sprite->color = {0, 0, 0, 0};
        auto* blocker = cover->AddComponent<BoxCollider2D>();
        blocker->size = {720, 1280};
        // The collider does the blocking, not the colour, and has to start disabled; a transparent
        // cover with it enabled would already swallow the first tap.
        blocker->SetEnabled(false);
        auto* tween = cover->AddComponent<TweenAlpha>();
        tween->SetEnabled(false);
        tween->from = 0;

        fade_ = Root("Fade")->AddComponent<UI_Fade>();
        // The cover and its tween are handed over before Init, so that the fade is complete when
        // it is initialised.
        fade_->obj = cover;
        fade_->tween = tween;
        fade_->Init();
    }

    // Returns how many clicks this one tap caused: 1 when it reached the button, 0 when the cover
    // took it. Earlier clicks do not matter.
    int Tap() {
        const int before = clicks_;
        player().TapAt({360, 640});
        return clicks_ - before;
    }

    UI_Fade* fade_ = nullptr;
    int clicks_ = 0;
};

TEST_F(UiFadeTest, CoveringBlocksTapsFromTheFirstFrame) {
    EXPECT_EQ(Tap(), 1);
    fade_->StartTask(fade_->FadeIn(2, 0, 1));
    // Tapped right after the start, when the cover is still nearly transparent. The second tap
    // comes after the 2 s have passed and shows that the block stays once the fade is over.
    EXPECT_EQ(Tap(), 0);
    player().Seconds(2.5);
    EXPECT_EQ(Tap(), 0);
}

TEST_F(UiFadeTest, UncoveringLetsTapsThroughOnlyAtItsEnd) {
    fade_->StartTask(fade_->FadeIn(0.5f, 0, 1));
    // The covering takes half a second, so it is finished before the uncovering starts and the two
    // do not run against each other.
    player().Seconds(1);
    fade_->StartTask(fade_->FadeOut(2, 1, 0));
    // At 1.8 of 2 s the cover is almost gone but must still block. Another 0.3 s brings the time
    // to 2.1 s, just past the end.
    player().Seconds(1.8);
    EXPECT_EQ(Tap(), 0);
    player().Seconds(0.3);
    EXPECT_EQ(Tap(), 1);
}

struct InterstitialCase {
    std::string from;
    int stageno;
    std::string network;  // how the simulated ad network behaves
    // Counts calls to show the ad, so an attempt that the network then fails still counts as 1.
    int shown;
    std::string line;
};

class FadeManagerOrvTest : public test::PresentationTest {
  protected:
    // The settings are global, so they are cleared for the next test, after the engine that may
    // read them is down.
    void TearDown() override {
        PresentationTest::TearDown();
        BuildConfig::SetCommandLine({});
    }
    // The fader takes the name of the old scene from the active scene, and the ad rule also looks
    // at the stage number. Both must be set before LoadScene.
    void LeaveFrom(const std::string& from, int stageno) {
        Scene* old = engine().Scenes().CreateScene(from);
        engine().Scenes().SetActiveScene(old);
        StageManager::Instance()->stageno = stageno;
    }
    // The SDK initialised and the interstitial's first load answered.
    AdNetwork& Network(const std::string& behaviour) {
        // The behaviour has to be set before the network starts, and the key before Initialize.
        // The first second lets the initialisation finish.
        BuildConfig::SetCommandLine({"AD_INTERSTITIAL_SECONDS=0.5", behaviour});
        AdNetwork& network = AdSdk::Network();
        network.SetSdkKey("test-key");
        network.Initialize({});
        player().Seconds(1);
        // The first call to Instance makes the video front end, which is why its result is not
        // used. It comes after the initialisation, and the 2 s cover the answer to its first load.
        VideoAds::Instance();
        player().Seconds(2);
        return network;
    }
};

class InterstitialRulesTest : public FadeManagerOrvTest,
                              public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(InterstitialRulesTest, InterstitialAfterTheChangeByItsRules) {
    const auto& c = GetParam();
    AdNetwork& network = Network(c.network);
    LeaveFrom(c.from, c.stageno);
    FadeManagerOrv* fader = FadeManagerOrv::Instance();
    // The start-up may have hidden the banner already, so the count is taken first. The check
    // after LoadScene, before any time passes, shows that the banner goes at the start of the
    // change.
    const int hides = network.Calls("HideView Banner");
    fader->LoadScene("InputTest_Keypad", 0.5f);
    EXPECT_EQ(network.Calls("HideView Banner"), hides + 1);
    // Half a second out, half a second of ad and one second back in make about 2 s, so 3 s leave
    // the whole change finished.
    player().Seconds(3);
    EXPECT_TRUE(engine().Scenes().GetSceneByName("InputTest_Keypad"));
    EXPECT_EQ(fader->OldScene, c.from);
    EXPECT_EQ(fader->NowScene, "InputTest_Keypad");
    EXPECT_EQ(network.Calls("Show Interstitial"), c.shown);
    EXPECT_TRUE(Logged(c.line)) << c.line;
    EXPECT_FALSE(fader->isFading);
    // Only an interstitial that ran clears the flag.
    if (c.shown) {
        EXPECT_FALSE(fader->isInterstitial);
    }
}

// The three Stage04 rows all meet the rule for an ad and differ only in the network: the ad runs,
// fails on display, or is not in stock and so is never asked to show. The other rows have an ad in
// stock and are refused by the rule.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialRulesTest,
    ::testing::Values(
        InterstitialCase{"TitleScene", 5, "AD_INTERSTITIAL_FILL=1", 0, "インステ動画再生しません。"},
        InterstitialCase{"Stage04", 5, "AD_INTERSTITIAL_FILL=1", 1, "Interstitial動画再生 Close。"},
        InterstitialCase{"Stage04", 5, "AD_INTERSTITIAL_FAIL_DISPLAYS=1", 1, "Interstitial動画再生できません。"},
        InterstitialCase{"Stage04", 5, "AD_INTERSTITIAL_FILL=0", 0, "インタースティシャル動画在庫なし"},
        InterstitialCase{"Stage02", 3, "AD_INTERSTITIAL_FILL=1", 0, "インステ動画再生しません。"},
        InterstitialCase{"Stage08", 9, "AD_INTERSTITIAL_FILL=1", 0, "インステ動画再生しません。"}));

TEST_F(FadeManagerOrvTest, FadesBackInOverOneSecondWhateverTheWayOut) {
    LeaveFrom("Stage01", 2);
    FadeManagerOrv* fader = FadeManagerOrv::Instance();
    fader->LoadScene("InputTest_Keypad", 0.5f);
    player().Seconds(0.5);
    player().Frames(3);  // the load lands at the end of a frame
    ASSERT_TRUE(engine().Scenes().GetSceneByName("InputTest_Keypad"));
    // After 0.8 s of the way in, a one-second fade still has about 0.2 of its alpha. A fade that
    // reused the half second of the way out would be over by now. The next 0.3 s pass the full
    // second.
    player().Seconds(0.8);
    EXPECT_TRUE(fader->isFading);
    EXPECT_GT(fader->fadeAlpha, 0.1f);
    player().Seconds(0.3);
    EXPECT_FALSE(fader->isFading);
    EXPECT_EQ(fader->fadeAlpha, 0);
}

TEST_F(FadeManagerOrvTest, ImageFadeOutRaisesItsEvent) {
    FadeManagerOrv* fader = FadeManagerOrv::Instance();
    int raised = 0;
    // The listener is added before the fade starts. At half of the 0.5 s the alpha is near 0.5 and
    // nothing has been raised; at 0.65 s the fade is over and the event has come once.
    fader->CompleteFadeOutHandler.AddListener([&] { ++raised; });
    auto* image = Root("Image")->AddComponent<Sprite>();
    fader->FadeOutImage(image, 0.5f);
    player().Seconds(0.25);
    EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
    EXPECT_EQ(raised, 0);
    player().Seconds(0.4);
    EXPECT_EQ(image->color.a, 0);
    EXPECT_EQ(raised, 1);
}

class FadeManagerTest : public test::PresentationTest {};

TEST_F(FadeManagerTest, TheDotLabelCyclesUpToFourDots) {
    GameObject* root = Root("Fader");
    auto* fader = root->AddComponent<FadeManager>();
    fader->FadeSprite = root->CreateChild("Fade")->AddComponent<Sprite>();
    fader->NowLoadingDot = root->CreateChild("Dot")->AddComponent<Label>();
    fader->LoadingStart();
    std::size_t longest = 0;
    bool emptied = false;
    for (int i = 0; i < 60; ++i) {
        player().Frames(1);
        longest = std::max(longest, fader->NowLoadingDot->text.size());
        // An empty label counts only after four dots have been seen, so the empty label at the
        // start is not taken for the end of a cycle.
        if (longest == 4 && fader->NowLoadingDot->text.empty()) emptied = true;
    }
    EXPECT_EQ(longest, 4u);
    EXPECT_TRUE(emptied);
    fader->LoadingStop();
    EXPECT_EQ(fader->NowLoadingDot->text, "");
}

class CameraFadeTest : public test::PresentationTest {
  protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // Both flags are static and would carry over from the test before; a lock left set would
        // keep the next cover up for good.
        MyFader::CameraFade::IsActive = MyFader::CameraFade::IsFadeLock = false;
    }
};

TEST_F(CameraFadeTest, TransHoldsTheCoverForTheIntervalAfterTheLoad) {
    MyFader::CameraFade* fader = MyFader::CameraFade::Instance();
    fader->trans_interval = 1;
    // The call passes -1 and the hold comes from trans_interval. The cover is full at 0.5 s, holds
    // for one second and is gone at about 2 s, so the checks at 0.6 and 1.4 s find it full and the
    // one at 2.3 s finds it gone.
    MyFader::CameraFade::Trans(0.5f, std::string("InputTest_Keypad"), -1.f);
    player().Seconds(0.6);
    EXPECT_TRUE(MyFader::CameraFade::IsActive);
    EXPECT_EQ(fader->Alpha(), 1);
    player().Seconds(0.8);
    EXPECT_TRUE(engine().Scenes().GetSceneByName("InputTest_Keypad"));
    EXPECT_EQ(fader->Alpha(), 1);
    player().Seconds(0.9);
    EXPECT_FALSE(MyFader::CameraFade::IsActive);
    EXPECT_EQ(fader->Alpha(), 0);
}

TEST_F(CameraFadeTest, ALockHoldsTheCoverUntilCleared) {
    MyFader::CameraFade* fader = MyFader::CameraFade::Instance();
    // The lock is set before the fade starts. Without it the fade would last about half a second,
    // so a full cover after 3 s can only be the lock's work.
    MyFader::CameraFade::IsFadeLock = true;
    MyFader::CameraFade::Trans(0.2f, 0.1f);
    player().Seconds(3);
    EXPECT_TRUE(MyFader::CameraFade::IsActive);
    EXPECT_EQ(fader->Alpha(), 1);
    MyFader::CameraFade::IsFadeLock = false;
    player().Seconds(0.5);
    EXPECT_FALSE(MyFader::CameraFade::IsActive);
}

class MyFadeTest : public test::PresentationTest {};

TEST_F(MyFadeTest, FadesOutByItsSpeedThenStops) {
    GameObject* o = Root("Picture");
    o->AddComponent<Sprite>()->color = {0.2f, 0.4f, 0.6f, 1};
    auto* fade = o->AddComponent<myFade>();
    // The speed is taken off in each frame, so 1 / 0.25 gives four steps. Ten frames leave room to
    // see that the event does not come again.
    fade->speed = 0.25f;
    fade->isFadeOut = true;
    int done = 0;
    fade->onCompleteFadeOut.AddListener([&] { ++done; });
    player().Frames(10);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(fade->ismyFadeEnd);
    // The fade's own value is back at 1 at the end, while the sprite's alpha is still 0 after
    // InitFade. So alfa does not tell how opaque the picture is, and InitFade clears the end flag
    // without bringing the picture back.
    EXPECT_EQ(fade->alfa, 1);
    fade->InitFade();
    EXPECT_EQ(o->GetComponent<Sprite>()->color.a, 0);
    EXPECT_FALSE(fade->ismyFadeEnd);
}

}  // namespace
}  // namespace vn
