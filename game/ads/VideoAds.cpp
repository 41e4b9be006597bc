/*
 * Keeps a rewarded and an interstitial ad on request and reports how a showing ended. Awake adds
 * one listener per format and asks for the first ads; RewardShow and InterstitialShow play them.
 * The listeners store an outcome and pass sound, retry and dispatch work to the main thread
 * through Post, where the handlers are raised. A failed load leads to immediate retries up to a
 * limit, then to a pause and a new round.
 */
#include "game/ads/VideoAds.h"

#include "game/ads/AdSdk.h"
#include "game/app/MainController.h"
#include "game/engine/GameSound.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/task/TaskWait.h"

namespace vn {

const char* ResultName(VideoAds::REWARD_RESULT result) {
    switch (result) {
        case VideoAds::REWARD_RESULT::SUCESS:
            return "SUCESS";
        case VideoAds::REWARD_RESULT::STOP:
            return "STOP";
        case VideoAds::REWARD_RESULT::FAILED:
            return "FAILED";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "?";
}

const char* ResultName(VideoAds::INTERSTITIAL_RESULT result) {
    return result == VideoAds::INTERSTITIAL_RESULT::CLOSE ? "CLOSE" : "FAILED";
}

void VideoAds::Awake() {
    // An object that CheckInstance turns down adds no listener and requests no ad.
    if (!CheckInstance()) return;
    // Only a root object is moved to the persistent scene; a child stays with its parent.
    if (SceneManager* scenes = SceneManager::Current())
        if (Owner()->Parent() == nullptr && Owner()->GetScene() != scenes->PersistentScene())
            scenes->DontDestroyOnLoad(Owner());
    // Must come before the two setups: they copy self_ into their listeners, and callbacks holding
    // an empty reference would return at once.
    self_ = this;
    Log::Info("動画初期化");
    RewardSetup();
    InterstitialSetup();
}

// The queued work carries a Ref instead of a pointer, so work whose component is gone by the time
// the queue runs is dropped.
void VideoAds::Post(std::function<void(VideoAds&)> work) {
    MainThreadQueue::Instance().Post([self = self_, work = std::move(work)] {
        if (VideoAds* ads = self.Get()) work(*ads);
    });
}

void VideoAds::RewardSetup() {
    adUnitId = MainController::MEDIATION_ANDROID_REWARD();
    AdNetwork& network = AdSdk::Network();
    // Once: a second registration would deliver every event twice.
    if (!reward_listening_) {
        reward_listening_ = true;
        FullscreenAdListener on;
        Ref<VideoAds> self = self_;
        // The reward and the close can come in either order. Each callback sets its own flag and
        // looks for the other's, so whichever comes second reports SUCESS: after a reward, hidden
        // does it; after a close, this one does. Clearing the flags then keeps a repeat of one
        // event from reporting again.
        on.reward = [self](const std::string&, const std::string&, int) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnRewardedAdReceivedRewardEvent");
            Log::Info("VideoAds 広告視聴完了しました。");
            ads->rewardState.reward = true;
            if (ads->rewardState.close && !ads->rewardState.failed) {
                ads->isRewardComplete = REWARD_RESULT::SUCESS;
                ads->Post([](VideoAds& a) { a.DispatchReward(); });
                ads->rewardState.Clear();
            }
        };
        on.hidden = [self](const std::string&) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnRewardedAdDismissedEvent");
            Log::Info("VideoAds リワードビューが閉じた");
            // Posted for every close, with or without a reward, so the sound comes back and the
            // next ad is requested either way.
            ads->Post([](VideoAds& a) {
                GameSound::RestoreAfterAd();
                AdSdk::Network().Load(AdFormat::Rewarded, a.adUnitId);
                a.isRewardStat = REWARD_PLAY_STAT::STOP;
            });
            ads->rewardState.close = true;
            if (ads->rewardState.reward && !ads->rewardState.failed) {
                ads->isRewardComplete = REWARD_RESULT::SUCESS;
                ads->Post([](VideoAds& a) { a.DispatchReward(); });
                ads->rewardState.Clear();
            }
        };
        on.display_failed = [self, net = &network](const std::string&, int code) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnRewardedAdFailedToDisplayEvent");
            Log::Info("VideoAds 広告が表示されませんでした === " + std::to_string(code));
            net->Load(AdFormat::Rewarded, ads->adUnitId);
            ads->isRewardComplete = REWARD_RESULT::FAILED;
            // The player's mute choice stands, and the result reaches subscribers on the main
            // thread like every other.
            ads->Post([](VideoAds& a) {
                GameSound::RestoreAfterAd();
                a.isRewardStat = REWARD_PLAY_STAT::STOP;
                a.DispatchReward();
            });
            // Keeps a later reward or hidden event of the same showing from reporting SUCESS after
            // FAILED; RewardShow clears it.
            ads->rewardState.failed = true;
        };
        on.load_failed = [self](const std::string&, int code) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnRewardedAdFailedEvent");
            Log::Info("VideoAds 広告の読み込みに失敗 === " + std::to_string(code));
            ads->Post([](VideoAds& a) { a.RewardRetry(); });
        };
        on.loaded = [self](const std::string&) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnRewardedAdLoadedEvent 報われた広告を表示する準備ができました。");
            // retrycnt counts failures since the last good load, so a success gives the next
            // failure its full set of retries.
            ads->Post([](VideoAds& a) { a.retrycnt = 0; });
        };
        on.displayed = [](const std::string&) { Log::Info("VideoAds OnRewardedAdDisplayedEvent"); };
        on.clicked = [](const std::string&) { Log::Info("VideoAds OnRewardedAdClickedEvent"); };
        network.AddListener(AdFormat::Rewarded, std::move(on));
    }
    // Outside the guard, so running the setup again requests an ad without adding a second
    // listener.
    network.Load(AdFormat::Rewarded, adUnitId);
}

void VideoAds::InterstitialSetup() {
    Inter_adUnitId = MainController::MEDIATION_ANDROID_INTERSTITIAL();
    AdNetwork& network = AdSdk::Network();
    if (!inter_listening_) {
        inter_listening_ = true;
        FullscreenAdListener on;
        Ref<VideoAds> self = self_;
        // An interstitial has no reward to wait for, so the close alone settles the result.
        on.hidden = [self](const std::string&) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnInterstitialDismissedEvent");
            Log::Info("VideoAds インタースティシャル広告閉じる");
            ads->Post([](VideoAds&) { GameSound::RestoreAfterAd(); });
            ads->isInterstitialComplete = INTERSTITIAL_RESULT::CLOSE;
            ads->Post([](VideoAds& a) { AdSdk::Network().Load(AdFormat::Interstitial, a.Inter_adUnitId); });
            ads->Post([](VideoAds& a) { a.DispatchInterstitial(); });
        };
        on.display_failed = [self, net = &network](const std::string&, int code) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            net->Load(AdFormat::Interstitial, ads->Inter_adUnitId);
            Log::Info("VideoAds インタースティシャル広告表示失敗");
            Log::Info(std::to_string(code));
            ads->isInterstitialComplete = INTERSTITIAL_RESULT::FAILED;
            ads->Post([](VideoAds&) { GameSound::RestoreAfterAd(); });
            ads->Post([](VideoAds& a) { a.DispatchInterstitial(); });
        };
        // Unlike the rewarded listener, this one also reports a failed load to subscribers, so
        // FAILED can arrive when no ad was being shown, and once for each failed retry.
        on.load_failed = [self](const std::string&, int) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnInterstitialFailedEvent");
            Log::Info("広告の読み込みに失敗すると呼び出されます");
            ads->isInterstitialComplete = INTERSTITIAL_RESULT::FAILED;
            ads->Post([](VideoAds& a) { a.InterRetry(); });
            ads->Post([](VideoAds& a) { a.DispatchInterstitial(); });
        };
        on.loaded = [self](const std::string&) {
            VideoAds* ads = self.Get();
            if (!ads) return;
            Log::Info("VideoAds OnInterstitialLoadedEvent");
            ads->Post([](VideoAds& a) { a.interretrycnt = 0; });
        };
        network.AddListener(AdFormat::Interstitial, std::move(on));
    }
    network.Load(AdFormat::Interstitial, Inter_adUnitId);
}

bool VideoAds::isAvailable_Reward() {
    return AdSdk::Network().IsReady(AdFormat::Rewarded, adUnitId);
}

// Does not ask whether an ad is ready; isAvailable_Reward answers that.
void VideoAds::RewardShow() {
    VideoAds& ads = *Instance();
    // Done before Show, so flags left by the last showing cannot decide this one, and events
    // raised by Show are not wiped.
    ads.rewardState.Clear();
    AdSdk::Network().Show(AdFormat::Rewarded, ads.adUnitId);
    ads.Post([](VideoAds&) { GameSound::PauseForAd(); });
    ads.isRewardStat = REWARD_PLAY_STAT::PLAYING;
}

bool VideoAds::isAvailable_Interstitial() {
    return AdSdk::Network().IsReady(AdFormat::Interstitial, Inter_adUnitId);
}

void VideoAds::InterstitialShow() {
    VideoAds& ads = *Instance();
    Log::Info("インタースティシャル動画再生します");
    AdSdk::Network().Show(AdFormat::Interstitial, ads.Inter_adUnitId);
    ads.Post([](VideoAds&) { GameSound::PauseForAd(); });
}

void VideoAds::HandleOnAdOpened() {
    Log::Info("インタースティシャル表示しました。");
    Post([](VideoAds&) { GameSound::PauseForAd(); });
    interretrycnt = 0;
}

// Reads the result when the queue runs it, not when it was posted, so the listeners must store the
// result before they post.
void VideoAds::DispatchReward() {
    Log::Info("dispatchRewardEvent 呼ばれた");
    onRewardHandler.Raise(this, isRewardComplete.load());
}

void VideoAds::DispatchInterstitial() {
    onInterstitialHandler.Raise(this, isInterstitialComplete.load());
}

// Runs once for each failed load. With a limit of 5, the first five failures (retrycnt 0 to 4)
// request an ad at once and the sixth starts the pause.
void VideoAds::RewardRetry() {
    Log::Info("リワード広告の読み込みに失敗しているのでリトライ === 回数" + std::to_string(retrycnt) +
              "回目");
    if (retrycnt >= kImmediateRetries) {
        Log::Info("リワード広告の読み込み　リトライが5回を超えたので読み込み停止します。");
        // A failure that arrives during the pause finds the task running and does not start a
        // second one.
        if (!reward_pause_.IsRunning()) reward_pause_ = StartTask(RewardRetry10(), "VideoAds.RewardRetry10");
        return;
    }
    AdSdk::Network().Load(AdFormat::Rewarded, adUnitId);
    ++retrycnt;
}

Task VideoAds::RewardRetry10() {
    co_await WaitSeconds(kRetryPauseSeconds);
    Log::Info("リワード 読み込み停止から10秒経過したので再度リクエストします。");
    // The count must be zeroed before the call. RewardRetry runs while this task has not yet
    // ended, so at the old count it would take the pause branch, find the task running and request
    // nothing more.
    retrycnt = 0;
    RewardRetry();
}

// The same scheme as RewardRetry with its own counter and pause task, so failures of one format do
// not hold up the other.
void VideoAds::InterRetry() {
    Log::Info("インタースティシャル広告の読み込みに失敗しているのでリトライ === 回数" +
              std::to_string(interretrycnt) + "回目");
    if (interretrycnt >= kImmediateRetries) {
        Log::Info("インタースティシャル広告の読み込み　リトライが5回を超えたので読み込み停止します。");
        if (!inter_pause_.IsRunning()) inter_pause_ = StartTask(InterRetry10(), "VideoAds.InterRetry10");
        return;
    }
    AdSdk::Network().Load(AdFormat::Interstitial, Inter_adUnitId);
    ++interretrycnt;
}

Task VideoAds::InterRetry10() {
    co_await WaitSeconds(kRetryPauseSeconds);
    Log::Info("インタースティシャル読み込み停止から10秒経過したので再度リクエストします。");
    // Zeroed first for the same reason as in RewardRetry10: InterRetry then requests an ad instead
    // of pausing again.
    interretrycnt = 0;
    InterRetry();
}

}  // namespace vn
