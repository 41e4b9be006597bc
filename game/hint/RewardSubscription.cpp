#include "game/hint/RewardSubscription.h"

#include "platform/core/MainThreadQueue.h"

namespace vn {

bool RewardSubscription::ShowAndSubscribe(Handler handler) {
    HintVideo* video = HintVideo::Current();
    if (!video || !video->isAvailable_Reward()) return false;
    video->RewardShow();
    Unsubscribe();
    token_ = video->onRewardHandler.Add(std::move(handler));
    return true;
}

void RewardSubscription::Unsubscribe() {
    if (token_ == 0) return;
    if (HintVideo* video = HintVideo::Current()) video->onRewardHandler.Remove(token_);
    token_ = 0;
}

void RewardSubscription::PostOutcome(REWARD_RESULT result, std::function<void()> ok,
                                     std::function<void()> ng) {
    if (result == REWARD_RESULT::SUCESS)
        MainThreadQueue::Instance().Post(std::move(ok));
    else if (result == REWARD_RESULT::FAILED)
        MainThreadQueue::Instance().Post(std::move(ng));
}

}  // namespace vn
