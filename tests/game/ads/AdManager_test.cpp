// The start-up sequence in the server-check scene against the devserver: consent, the install ping,
// attribution only when the answer allows it, the overlay's fade, the SDK's initialisation with the
// banner and rectangle hidden, and the fallbacks when the server does not answer.
#include "game/ads/AdManager.h"

#include "game/ads/AdAppOpen.h"
#include "game/ads/AdBanner.h"
#include "game/ads/AdSdk.h"
#include "game/telemetry/AppInit.h"
#include "platform/services/attribution/AttributionService.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/telemetry/TelemetryTest.h"

namespace vn {
namespace {

// Keeps each log line with the engine time at which it was written, so that tests can measure the
// gaps between steps that show only in the log.
class AdManagerTest : public test::TelemetryTest {
  protected:
    void SetUp() override {
        TelemetryTest::SetUp();
        // Added after the base has started, because the callback reads the engine's clock.
        log_id_ = Log::AddListener([this](Log::Level, std::string_view line) {
            // A line may be logged on another thread while the test is searching the list, so both
            // sides take the lock.
            std::lock_guard lock(mutex_);
            lines_.push_back({engine().Clock().realtime, std::string(line)});
        });
    }
    void TearDown() override {
        // Removed before the base shuts down, since a line logged during shutdown would otherwise
        // ask for the clock of an engine that is going away.
        Log::RemoveListener(log_id_);
        TelemetryTest::TearDown();
    }

    // Starts the server check; returns the time of the consent step.
    double StartUp() {
        Play("start ServerCheck");
        return When("AppTracking Complete === true");
    }
    bool OverlayUp() { return engine().Scenes().FindObject("AppInitBg") != nullptr; }
    // The time of the first log line containing `part`, or -1.
    double When(const std::string& part) {
        std::lock_guard lock(mutex_);
        for (const auto& [time, line] : lines_)
            if (line.find(part) != std::string::npos) return time;
        return -1;
    }
    double Now() { return engine().Clock().realtime; }

  private:
    int log_id_ = 0;
    std::mutex mutex_;
    std::vector<std::pair<double, std::string>> lines_;
};

TEST_F(AdManagerTest, StartUpSendsOnePingConnectsAttributionAsAllowedAndInitialisesTheSdkOnce) {
    for (const bool attribution : {true, false}) {
        SCOPED_TRACE(attribution ? "attribution on" : "attribution off");
        // Each round needs a new engine and network, or the second would find the SDK already
        // initialised and its calls already counted.
        TearDown();
        SetUp();
        InitAnswer answer;
        answer.attribution = attribution;
        // Set before the start, because the install ping sent during it fetches this answer.
        api.SetInitAnswer(answer);
        // Counted before the start and compared as a difference, so that connections made by an
        // earlier round or test do not matter.
        const int connects = AttributionService::Connects();
        const std::size_t pings = RequestsTo(MakerApi::InitPath()).size();

        const double consent = StartUp();
        ASSERT_GE(consent, 0);
        EXPECT_EQ(engine().Settings().GetInt("OPTIN"), 9);
        ASSERT_TRUE(StepUntil([&] { return !OverlayUp(); }, 600));
        EXPECT_LE(Now() - consent, 5.0) << "the overlay is gone within 5 s of consent";
        // Longer than the 10 s after which an unanswered ping is repeated, so a needless second
        // ping would be caught below.
        StepSeconds(15);

        EXPECT_EQ(RequestsTo(MakerApi::InitPath()).size() - pings, 1u) << "one install ping per start";
        EXPECT_EQ(AttributionService::Connects() - connects, attribution ? 1 : 0);
        AdNetwork& network = AdSdk::Network();
        EXPECT_EQ(network.Calls("Initialize"), 1);
        EXPECT_TRUE(network.IsInitialized());
        EXPECT_TRUE(network.ViewCreated(AdViewKind::Banner));
        // Created but not visible: start-up prepares both views, and showing them is left to a
        // later call.
        EXPECT_FALSE(network.ViewVisible(AdViewKind::Banner)) << "the banner waits hidden";
        EXPECT_EQ(network.ExtraParameter(AdViewKind::Banner, "adaptive_banner"), "true");
        EXPECT_TRUE(network.ViewCreated(AdViewKind::MRec));
        EXPECT_FALSE(network.ViewVisible(AdViewKind::MRec)) << "no rectangle over the title";
        EXPECT_NE(engine().Scenes().GetSceneByName("Title"), nullptr);
    }
}

TEST_F(AdManagerTest, WithThePingDownTheOverlayFadesAfterFourSecondsAndTheFallbackLimitsAreStored) {
    // The fault is in place before the start, so the first ping already fails.
    server.SetFault(MakerApi::InitPath(), Fault{Fault::Kind::Down});
    const int connects = AttributionService::Connects();
    const double consent = StartUp();
    // This log line marks the start of the overlay's removal. The overlay object is still there
    // then, so its absence could not be used to time the wait.
    ASSERT_TRUE(StepUntil([&] { return When("削除開始") >= 0; }, 600));
    const double fading = When("削除開始") - consent;
    // At least the full four seconds of waiting, with up to one more for the frames and steps
    // around it.
    EXPECT_GE(fading, 4.0);
    EXPECT_LE(fading, 5.0);
    // With no answer to take them from, the limits must still be stored, as later code reads them
    // from the settings.
    EXPECT_FLOAT_EQ(engine().Settings().GetFloat("PAUSE_LIMIT_SECOUND"), 10.0f);
    EXPECT_FLOAT_EQ(engine().Settings().GetFloat("MENU_LIMIT_SECOUND"), 10.0f);
    EXPECT_EQ(engine().Settings().GetInt("MENU_LIMIT_COUNT"), 3);

    // The answer arriving later changes nothing in this run.
    server.ClearFaults();
    // Covers the 10 s until the repeat and leaves time for its answer to take effect.
    StepSeconds(22);
    EXPECT_EQ(RequestsTo(MakerApi::InitPath()).size(), 2u) << "the ping retried 10 s later, and was answered";
    // The late answer does complete the ping, yet the SDK is not initialised again and attribution
    // stays as it was, since start-up has already moved on.
    EXPECT_TRUE(engine().Scenes().FindObjectOfType<AppInit>()->isComplete);
    EXPECT_EQ(AttributionService::Connects(), connects);
    EXPECT_EQ(AdSdk::Network().Calls("Initialize"), 1);
    EXPECT_FALSE(OverlayUp());
    EXPECT_NE(engine().Scenes().GetSceneByName("Title"), nullptr);
}

TEST_F(AdManagerTest, UnderApplyCheckNothingIsShownWhileHidesStillReachTheNetwork) {
    InitAnswer answer;
    answer.apply = true;
    // The in-house ad is switched on here so that its absence can only come from the apply flag.
    answer.jisha_webview = true;
    api.SetInitAnswer(answer);
    StartUp();
    ASSERT_TRUE(StepUntil([&] { return !OverlayUp(); }, 600));
    StepSeconds(3);
    EXPECT_TRUE(MainController::APPLY_CHECK);
    EXPECT_GE(When("自社表示しません **訳あり APPLY_CHECK"), 0) << "no in-house ad";

    AdNetwork& network = AdSdk::Network();
    AdBanner& banner = *AdBanner::Instance();
    // Start-up may hide the views itself, so the hides are compared with this count and not with
    // zero.
    const int hides = network.Calls("HideView Banner") + network.Calls("HideView MRec");
    banner.BannerShow();
    banner.RectBannerShow();
    banner.BannerHide();
    banner.RectBannerHide();
    StepSeconds(0.1);
    // Counted from the network's creation, so this also covers start-up: neither view was shown at
    // any point.
    EXPECT_EQ(network.Calls("ShowView Banner") + network.Calls("ShowView MRec"), 0);
    EXPECT_FALSE(network.ViewVisible(AdViewKind::Banner));
    EXPECT_FALSE(network.ViewVisible(AdViewKind::MRec));
    // One more hide for each view, although neither is visible. The apply flag stops shows only,
    // so a hide is passed on whatever the state.
    EXPECT_EQ(network.Calls("HideView Banner") + network.Calls("HideView MRec"), hides + 2);

    TestScene()->AddRoot(std::make_unique<GameObject>("AppOpen"))->AddComponent<AdAppOpen>();
    StepSeconds(0.1);
    // Not even readiness is asked for, so the attempt ends before it reaches the network.
    EXPECT_EQ(network.Calls("IsReady AppOpen") + network.Calls("Load AppOpen"), 0) << "no app-open attempt";
}

TEST_F(AdManagerTest, OutsideTheServerCheckTheManagerInitialisesTheSdkAtOnce) {
    // Asking for the instance is enough to bring the manager up. As the check scene was not
    // started, there is no overlay and no consent or ping to wait for.
    AdManager::Instance();
    EXPECT_FALSE(OverlayUp());
    StepSeconds(1);
    EXPECT_TRUE(AdSdk::Network().IsInitialized());
    EXPECT_TRUE(AdSdk::Network().HasSdkKey());
    EXPECT_EQ(RequestsTo(MakerApi::InitPath()).size(), 0u) << "no start-up sequence";
}

}  // namespace
}  // namespace vn
