#pragma once
#include <functional>

#include "game/ads/VideoAds.h"
#include "platform/core/Object.h"

namespace vn {

// One watcher's hold on the rewarded video's result event, kept at most once: a new show replaces
// the earlier subscription (a video closed early reports nothing, so its subscription is still
// there), and the watcher's end lets go of it.
class RewardSubscription {
  public:
    using Handler = std::function<void(VideoAds*, VideoAds::REWARD_RESULT)>;

    RewardSubscription() = default;
    RewardSubscription(const RewardSubscription&) = delete;
    RewardSubscription& operator=(const RewardSubscription&) = delete;
    ~RewardSubscription() { Unsubscribe(); }

    // Shows a video when one is ready, with `handler` subscribed to its result; false when none is.
    bool ShowAndSubscribe(Handler handler);
    void Unsubscribe();

    // What a result asks of the watcher, handed to the main thread: SUCESS runs `ok`, FAILED runs
    // `ng`, and STOP (closed before the reward) runs neither.
    static void PostOutcome(VideoAds::REWARD_RESULT result, std::function<void()> ok,
                            std::function<void()> ng);

  private:
    Ref<VideoAds> ads_;
    int token_ = 0;
};

}  // namespace vn
