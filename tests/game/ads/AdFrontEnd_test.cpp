// The smaller pieces of the ad front end: the banner anchor's height, the consent step and the
// app-open ad's one attempt.
#include "game/ads/AdAppOpen.h"
#include "game/ads/BannerAnchor.h"
#include "game/telemetry/AppTracking.h"
#include "platform/input/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/ads/AdsTest.h"

namespace vn::test {
namespace {

class AdFrontEndTest : public AdsTest {
  protected:
    // The scene is made on first use, and later objects of the same test join it.
    Scene* TestScene() {
        if (!scene_) scene_ = engine().Scenes().CreateScene("AdFrontEndTest");
        return scene_;
    }
    GameObject* Add(const std::string& name) {
        return TestScene()->AddRoot(std::make_unique<GameObject>(name));
    }

  private:
    Scene* scene_ = nullptr;
};

TEST_F(AdFrontEndTest, TheAnchorsDistanceFollowsTheDensityAndToolPos) {
    struct Case {
        float web_dpi_ratio;
        int tool_pos;
        float offset;
    };
    // The rows fit 50 px per unit of ratio with a floor of 100: 3.0 gives 150, 2.0 gives 100, and
    // 0.5 would give 25 but is lifted to 100. ToolPos is added after the floor; added before it,
    // 25 + 20 would still end at 100 instead of 120.
    for (const Case c : {Case{0.5f, 0, 100}, Case{0.3f, 0, 100}, Case{3.0f, 0, 150}, Case{2.0f, 0, 100},
                         Case{0.5f, 20, 120}})
        EXPECT_FLOAT_EQ(BannerAnchor::Offset(c.web_dpi_ratio, c.tool_pos), c.offset)
            << c.web_dpi_ratio << " " << c.tool_pos;
}

TEST_F(AdFrontEndTest, AnAnchorAtTheTopRepositionedEveryFrameStaysAtOneHeight) {
    // Stored before the anchor exists, so the value is there whenever the anchor reads it.
    engine().Settings().SetInt("ToolPos", 20);
    GameObject* camera = Add("MainCamera");
    camera->AddComponent<Camera>()->is_main = true;
    GameObject* tools = Add("Tools");
    // An x and z other than zero, so that an anchor overwriting them rather than only y would
    // show.
    tools->transform.SetLocalPosition({123, 0, 5});
    BannerAnchor* anchor = tools->AddComponent<BannerAnchor>();
    anchor->point = BannerAnchor::Point::TopCenter;
    anchor->main_camera = camera;
    StepSeconds(0.1);
    // WebDpiRatio is 2.0 on every start: 100 px, and ToolPos on top of it.
    const float expected = float(kLogicalHeight) - 120;
    EXPECT_FLOAT_EQ(tools->transform.Position().y, expected);
    // Many more frames at the same settings: an anchor that moved from its current height, not
    // from the screen's top, would sink another 120 px each time.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(tools->transform.Position().y, expected);
    EXPECT_FLOAT_EQ(tools->transform.Position().x, 123);
    EXPECT_FLOAT_EQ(tools->transform.Position().z, 5);
}

TEST_F(AdFrontEndTest, ConsentCompletesAtOnceAndIsRemembered) {
    AppTracking* tracking = Add("AdManager")->AddComponent<AppTracking>();
    // No frame is stepped first, so the consent step has to finish while the component is being
    // added.
    EXPECT_TRUE(tracking->idfaComplete);
    EXPECT_EQ(engine().Settings().GetInt("OPTIN"), 9);
}

TEST_F(AdFrontEndTest, TheAppOpenAdLoadsOnItsFirstStartAndShowsOnALaterOne) {
    AdNetwork& network = InitialisedNetwork();
    AdAppOpen* first = Add("AppOpen")->AddComponent<AdAppOpen>();
    StepSeconds(0.1);
    // Nothing is loaded at the first attempt, so it ends as FAILED and only asks for a load. It
    // does not wait for the ad.
    EXPECT_EQ(first->isAppOpenComplete, AdAppOpen::APPOPEN_RESULT::FAILED);
    EXPECT_EQ(network.Calls("Load AppOpen"), 1);
    // Time for the load to finish. The loaded ad belongs to the network, so it survives the
    // component destroyed next and is there for the second one.
    StepSeconds(2);
    engine().Scenes().Destroy(first->Owner());
    StepSeconds(0.1);

    AdAppOpen* second = Add("AppOpen")->AddComponent<AdAppOpen>();
    StepSeconds(0.1);
    // The result is settled while the ad is still on the screen, before it is closed.
    EXPECT_EQ(second->isAppOpenComplete, AdAppOpen::APPOPEN_RESULT::SUCESS);
    ASSERT_TRUE(network.Showing());
    EXPECT_EQ(network.Showing()->format, AdFormat::AppOpen);
    Play("tap AdClose");
    StepSeconds(0.1);
    EXPECT_EQ(network.Calls("Load AppOpen"), 2) << "the next one is asked for after the close";
    // One listener, not two: the destroyed component must have taken its own off, or it would
    // still react to the second one's ad.
    EXPECT_EQ(network.ListenerCount(AdFormat::AppOpen), 1u);
}

}  // namespace
}  // namespace vn::test
