#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "game/app/CallbackList.h"
#include "game/app/Singleton.h"
#include "platform/task/TaskHandle.h"

namespace vn {

// The two full-screen formats: the rewarded video (hints and answers) and the interstitial (some
// scene changes). The SDK's events arrive on its own thread; they only set flags and results there,
// and everything that touches the game (sound, loads after a close, retries, the result events) is
// posted to the main-thread queue, so subscribers are always called on the main thread.
//
// Calling contract: ask isAvailable_Reward() (or isAvailable_Interstitial()); when true call
// RewardShow() (InterstitialShow()), then subscribe; in the handler unsubscribe first, then act:
//
//     if (!VideoAds::Instance()->isAvailable_Reward()) { /* no video: treat as failed */ }
//     VideoAds::RewardShow();
//     VideoAds& ads = *VideoAds::Instance();
//     ads.onRewardHandler.Remove(token_);
//     token_ = ads.onRewardHandler.Add([this](VideoAds* sender, VideoAds::REWARD_RESULT result) {
//         sender->onRewardHandler.Remove(token_);
//         if (result == VideoAds::REWARD_RESULT::SUCESS) ...
//     });
//
// A rewarded video closed before its end reports nothing; the sound comes back by itself.
class VideoAds : public Singleton<VideoAds> {
  public:
    enum class REWARD_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };
    enum class REWARD_PLAY_STAT { PLAYING = 0, STOP = 1 };
    enum class INTERSTITIAL_RESULT { CLOSE = 0, FAILED = 1 };

    // Set on the SDK's thread, read and cleared on the main thread.
    struct RewardState {
        std::atomic<bool> reward{false};
        std::atomic<bool> close{false};
        std::atomic<bool> failed{false};
        void Clear() { reward = close = failed = false; }
    };

    static constexpr int kImmediateRetries = 5;
    static constexpr double kRetryPauseSeconds = 10;

    std::string adUnitId;
    std::string Inter_adUnitId;
    std::atomic<REWARD_RESULT> isRewardComplete{REWARD_RESULT::FAILED};
    CallbackList<VideoAds*, REWARD_RESULT> onRewardHandler;
    std::atomic<REWARD_PLAY_STAT> isRewardStat{REWARD_PLAY_STAT::STOP};
    std::atomic<INTERSTITIAL_RESULT> isInterstitialComplete{INTERSTITIAL_RESULT::CLOSE};
    CallbackList<VideoAds*, INTERSTITIAL_RESULT> onInterstitialHandler;
    RewardState rewardState;
    int retrycnt = 0;       // main thread
    int interretrycnt = 0;  // main thread

    bool isAvailable_Reward();
    static void RewardShow();
    bool isAvailable_Interstitial();
    static void InterstitialShow();
    void HandleOnAdOpened();

    void Awake() override;

  private:
    void RewardSetup();
    void InterstitialSetup();
    // Runs `work` on the main thread with this instance, if it is still alive by then.
    void Post(std::function<void(VideoAds&)> work);
    void DispatchReward();
    void DispatchInterstitial();
    void RewardRetry();
    void InterRetry();
    Task RewardRetry10();
    Task InterRetry10();

    Ref<VideoAds> self_;
    bool reward_listening_ = false;
    bool inter_listening_ = false;
    TaskHandle reward_pause_;
    TaskHandle inter_pause_;
};

const char* ResultName(VideoAds::REWARD_RESULT result);
const char* ResultName(VideoAds::INTERSTITIAL_RESULT result);

}  // namespace vn
