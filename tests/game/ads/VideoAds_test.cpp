// The rewarded video and the interstitial over the simulated network: results reach subscribers
// once and on the main thread, failed loads retry by the fixed rule, and the sound pauses under an
// ad and comes back by the player's switch.
#include "game/ads/VideoAds.h"

#include "game/presentation/SoundManager.h"
#include "platform/store/SettingsStore.h"
#include "tests/game/ads/AdsTest.h"

namespace vn::test {
namespace {

using REWARD_RESULT = VideoAds::REWARD_RESULT;
using INTERSTITIAL_RESULT = VideoAds::INTERSTITIAL_RESULT;

// Shared steps for both ad formats. The recorded results and thread ids pile up over several
// shows, so a test that loops over cases clears rewards_ between them.
class VideoAdsTest : public AdsTest {
  protected:
    // The network is initialised before the first Instance() call, so the loads that VideoAds
    // starts find it ready.
    VideoAds& Ads() {
        InitialisedNetwork();
        return *VideoAds::Instance();
    }
    // Shows the rewarded video as the hint menu does and records what its subscriber hears.
    void ShowReward(VideoAds& ads) {
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_TRUE(StepUntil([&] { return ads.isAvailable_Reward(); })) << "no rewarded video loaded";
        VideoAds::RewardShow();
        // A show that ended without a result leaves its handler registered. Removing it first
        // keeps one subscriber at a time, so a later result is not recorded twice.
        ads.onRewardHandler.Remove(token_);
        // Subscribing after RewardShow() is early enough, because results arrive in later frames,
        // even that of a failed display. The handler takes itself off at the first result, so it
        // records at most one for each show.
        token_ = ads.onRewardHandler.Add([this](VideoAds* sender, REWARD_RESULT result) {
            sender->onRewardHandler.Remove(token_);
            rewards_.push_back(result);
            handler_threads_.push_back(std::this_thread::get_id());
        });
    }

    int token_ = 0;
    std::vector<REWARD_RESULT> rewards_;
    std::vector<std::thread::id> handler_threads_;
};

// One way for a video to end: the settings that bring it about, whether the player closes early,
// and the results the subscriber should hear. An empty list means that it hears nothing.
struct RewardCase {
    const char* name;
    std::vector<std::string> sets;
    bool close_early;
    std::vector<REWARD_RESULT> heard;
};

TEST_F(VideoAdsTest, EachWayARewardedVideoEndsGivesItsSubscriberOneResultOnTheMainThread) {
    const RewardCase cases[] = {
        {"reward before the close", {}, false, {REWARD_RESULT::SUCESS}},
        {"reward after the close", {"AD_REWARDED_REWARD_AFTER_CLOSE=true"}, false, {REWARD_RESULT::SUCESS}},
        {"closed early", {}, true, {}},
        {"ran its length without a reward", {"AD_REWARDED_CLOSE_WITHOUT_REWARD=true"}, false, {}},
        {"failed to display", {"AD_REWARDED_FAIL_DISPLAYS=1"}, false, {REWARD_RESULT::FAILED}},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh start, and its settings are in place before Ads() brings up the
        // network and the first load.
        Restart();
        Configure(c.sets);
        VideoAds& ads = Ads();
        ShowReward(ads);
        EXPECT_EQ(ads.isRewardStat, VideoAds::REWARD_PLAY_STAT::PLAYING);
        if (c.close_early) {
            StepSeconds(1);
            Play("tap AdClose");
        }
        // Long enough for the video to run out, and for a reward that comes only after the close
        // to arrive as well.
        StepSeconds(8);
        EXPECT_EQ(rewards_, c.heard);
        for (std::thread::id id : handler_threads_) EXPECT_EQ(id, std::this_thread::get_id());
        // Checked in each case, because the state must return to STOP even when the subscriber
        // hears nothing.
        EXPECT_EQ(ads.isRewardStat, VideoAds::REWARD_PLAY_STAT::STOP);
        EXPECT_FALSE(AdSdk::Network().Showing());
        rewards_.clear();
    }
}

TEST_F(VideoAdsTest, AfterAnEarlyCloseTheNextVideoStartsCleanAndPays) {
    VideoAds& ads = Ads();
    ShowReward(ads);
    StepSeconds(1);
    Play("tap AdClose");
    StepSeconds(1);
    EXPECT_TRUE(rewards_.empty());

    ShowReward(ads);
    StepSeconds(8);
    EXPECT_EQ(rewards_, std::vector<REWARD_RESULT>{REWARD_RESULT::SUCESS});
    // The handler leaves after its first result, so rewards_ alone could not show a second
    // dispatch; the log line can. It also shows that the early close dispatched nothing.
    EXPECT_EQ(LogCount("dispatchRewardEvent 呼ばれた"), 1);
}

TEST_F(VideoAdsTest, TheNetworksEventsArriveOnItsWorkerThread) {
    AdNetwork& network = InitialisedNetwork();
    std::vector<std::thread::id> seen;
    FullscreenAdListener spy;
    spy.loaded = [&](const std::string&) { seen.push_back(std::this_thread::get_id()); };
    // The spy is registered before VideoAds exists, so it hears the first load that VideoAds asks
    // for.
    network.AddListener(AdFormat::Rewarded, spy);
    VideoAds& ads = *VideoAds::Instance();
    ASSERT_TRUE(StepUntil([&] { return ads.isAvailable_Reward(); }));
    // One load gives one event. The two thread checks below then hold for the same load that made
    // the video available on the main thread.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0], std::this_thread::get_id());
    EXPECT_EQ(seen[0], network.WorkerThread());
}

TEST_F(VideoAdsTest, ThreeDisplayFailuresLeaveTheHandlersRegisteredOnceWithOneLoadEach) {
    Configure({"AD_REWARDED_FAIL_DISPLAYS=3"});
    VideoAds& ads = Ads();
    for (int i = 0; i < 3; ++i) {
        ShowReward(ads);
        StepSeconds(0.5);
    }
    EXPECT_EQ(rewards_, std::vector<REWARD_RESULT>(3, REWARD_RESULT::FAILED));
    for (std::thread::id id : handler_threads_) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(AdSdk::Network().ListenerCount(AdFormat::Rewarded), 1u);
    // The first load plus one after each of the three failed displays makes 4. Handlers registered
    // again after a failure would ask more often and push the number up.
    EXPECT_EQ(AdSdk::Network().Calls("Load Rewarded"), 1 + 3);
    ASSERT_TRUE(StepUntil([&] { return ads.isAvailable_Reward(); })) << "a video is back in stock";
}

// The member pointers let one test body read the retry counter and the availability check of
// either format.
struct RetryCase {
    const char* name;
    std::vector<std::string> sets;
    const char* load_call;
    const char* pause_line;
    int VideoAds::*count;
    bool (VideoAds::*available)();
};

// With six failures, loads 1 to 5 each fail and are followed at once by another. The sixth failure
// goes past the limit of five and starts the pause, and load 7 succeeds.
TEST_F(VideoAdsTest, SixFailedLoadsGiveFiveImmediateReloadsATenSecondPauseThenAFreshCount) {
    const RetryCase cases[] = {
        {"rewarded",
         {"AD_REWARDED_FAIL_LOADS=6", "AD_REWARDED_LOAD_SECONDS=1"},
         "Load Rewarded",
         "リワード広告の読み込み　リトライが5回を超えたので読み込み停止します。",
         &VideoAds::retrycnt,
         &VideoAds::isAvailable_Reward},
        {"interstitial",
         {"AD_INTERSTITIAL_FAIL_LOADS=6", "AD_INTERSTITIAL_LOAD_SECONDS=1"},
         "Load Interstitial",
         "インタースティシャル広告の読み込み　リトライが5回を超えたので読み込み停止します。",
         &VideoAds::interretrycnt,
         &VideoAds::isAvailable_Interstitial},
    };
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Configure(c.sets);
        VideoAds& ads = Ads();
        AdNetwork& network = AdSdk::Network();
        // The pause line is logged once the sixth load has failed, so the waits below are measured
        // from the start of the pause.
        ASSERT_TRUE(StepUntil([&] { return LogCount(c.pause_line) == 1; }));
        EXPECT_EQ(network.Calls(c.load_call), 6) << "the first load and five immediate reloads";
        StepSeconds(9.5);
        EXPECT_EQ(network.Calls(c.load_call), 6) << "nothing is asked for during the pause";
        // 9.5 s and 0.6 s make 10.1 s, just past the ten-second pause, so the seventh load has
        // been asked for but its one second of loading is not over.
        StepSeconds(0.6);
        EXPECT_EQ(network.Calls(c.load_call), 7);
        // Read while the seventh load is still under way: that load already counts as 1. Only its
        // success, checked below, brings the count to 0.
        EXPECT_EQ(ads.*c.count, 1) << "the count starts again after the pause";
        StepSeconds(1.1);
        EXPECT_TRUE((ads.*c.available)());
        EXPECT_EQ(ads.*c.count, 0);
    }
}

TEST_F(VideoAdsTest, AnInterstitialsLoadFailureReachesItsSubscriberAsFailed) {
    Configure({"AD_INTERSTITIAL_FILL=0"});
    VideoAds& ads = Ads();
    std::vector<INTERSTITIAL_RESULT> heard;
    int token = ads.onInterstitialHandler.Add([&](VideoAds*, INTERSTITIAL_RESULT r) { heard.push_back(r); });
    // The subscriber was added after Ads() had asked for the first load and still hears it fail,
    // since the failure arrives in these frames.
    StepSeconds(2);
    // Removed before the ASSERT, which may return early, because the handler writes to the local
    // vector heard.
    ads.onInterstitialHandler.Remove(token);
    ASSERT_FALSE(heard.empty());
    // Only the first result is checked, as reloads can fail as well and add more.
    EXPECT_EQ(heard[0], INTERSTITIAL_RESULT::FAILED);
    EXPECT_FALSE(ads.isAvailable_Interstitial()) << "zero fill never stocks one";
}

// The player's mute switch, the kind of ad and how it ends, with the pause state expected once the
// ad is gone.
struct SoundCase {
    const char* name;
    bool interstitial;
    const char* mute_setting;
    std::vector<std::string> sets;
    bool paused_after;
};

TEST_F(VideoAdsTest, SoundPausesUnderAFullScreenAdAndComesBackOnlyWhenTheSwitchHasItOn) {
    const SoundCase cases[] = {
        {"rewarded, sound on", false, "OFF", {}, false},
        {"rewarded, muted", false, "ON", {}, true},
        {"interstitial, sound on", true, "OFF", {}, false},
        {"interstitial, muted", true, "ON", {}, true},
        {"rewarded fails to display, muted", false, "ON", {"AD_REWARDED_FAIL_DISPLAYS=1"}, true},
        {"interstitial fails to display, muted", true, "ON", {"AD_INTERSTITIAL_FAIL_DISPLAYS=1"}, true},
        {"interstitial fails to display, sound on", true, "OFF", {"AD_INTERSTITIAL_FAIL_DISPLAYS=1"}, false},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Configure(c.sets);
        // Written before SoundManager and the ads are asked for, so both work under the case's
        // switch. "ON" means muted, so the sound must stay paused after the ad.
        engine().Settings().SetString("MUTESETTING", c.mute_setting);
        SoundManager& sound = *SoundManager::Instance();
        VideoAds& ads = Ads();
        if (c.interstitial) {
            ASSERT_TRUE(StepUntil([&] { return ads.isAvailable_Interstitial(); }));
            VideoAds::InterstitialShow();
        } else {
            ShowReward(ads);
        }
        StepSeconds(1);
        // When the display fails no ad is up at this point, so there is nothing to be silent under
        // and only the end state below counts.
        if (AdSdk::Network().Showing()) {
            EXPECT_TRUE(sound.IsPause()) << "silent under the ad";
        }
        // Together with the second above this outlasts the ad, so the last check sees the state
        // after its close.
        StepSeconds(6);
        EXPECT_FALSE(AdSdk::Network().Showing());
        EXPECT_EQ(sound.IsPause(), c.paused_after);
    }
}

}  // namespace
}  // namespace vn::test
