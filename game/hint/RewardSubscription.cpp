/*
 * Shows a rewarded video and ties one handler to its result event, remembering the source and
 * token so that the handler can be removed again. PostOutcome then turns a result into work queued
 * for the main thread.
 */
#include "game/hint/RewardSubscription.h"

#include "platform/core/MainThreadQueue.h"

namespace vn {

bool RewardSubscription::ShowAndSubscribe(Handler handler) {
    VideoAds& ads = *VideoAds::Instance();
    if (!ads.isAvailable_Reward()) return false;
    VideoAds::RewardShow();
    // Drops the previous handler before token_ is overwritten; otherwise the old one could no
    // longer be removed.
    Unsubscribe();
    ads_ = &ads;
    token_ = ads.onRewardHandler.Add(std::move(handler));
    return true;
}

void RewardSubscription::Unsubscribe() {
    if (VideoAds* ads = ads_.Get()) ads->onRewardHandler.Remove(token_);
    ads_.Reset();
    token_ = 0;
}

void RewardSubscription::PostOutcome(VideoAds::REWARD_RESULT result, std::function<void()> ok,
                                     std::function<void()> ng) {
    if (result == VideoAds::REWARD_RESULT::SUCESS)
        MainThreadQueue::Instance().Post(std::move(ok));
    else if (result == VideoAds::REWARD_RESULT::FAILED)
        MainThreadQueue::Instance().Post(std::move(ng));
}

}  // namespace vn
