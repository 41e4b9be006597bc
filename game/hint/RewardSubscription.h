#pragma once
#include <functional>

#include "game/hint/HintVideo.h"

namespace vn {

// One watcher's hold on the rewarded video's result event, kept at most once: a new show replaces
// the earlier subscription, and the watcher's end lets go of it.
class RewardSubscription {
  public:
    using Handler = std::function<void(Component*, REWARD_RESULT)>;

    RewardSubscription() = default;
    RewardSubscription(const RewardSubscription&) = delete;
    RewardSubscription& operator=(const RewardSubscription&) = delete;
    ~RewardSubscription() { Unsubscribe(); }

    // Shows a video when one is ready, with `handler` subscribed to its result; false when none is.
    bool ShowAndSubscribe(Handler handler);
    void Unsubscribe();
    bool Subscribed() const { return token_ != 0; }

    // What a result asks of the watcher, handed to the main thread: SUCESS runs `ok`, FAILED runs
    // `ng`, and STOP (closed before the reward) runs neither.
    static void PostOutcome(REWARD_RESULT result, std::function<void()> ok, std::function<void()> ng);

  private:
    int token_ = 0;
};

}  // namespace vn
