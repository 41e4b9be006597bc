#pragma once
#include "game/app/CallbackList.h"

namespace vn {

class Component;

// How a rewarded video ended for its watcher.
enum class REWARD_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };

// The rewarded video as the hint menu calls it: ask whether one is ready, show it, and hear its
// result on `onRewardHandler` (subscribe before or after the show; unsubscribe in the handler).
// The ad front end installs itself here; with none installed no video is ever ready.
class HintVideo {
  public:
    virtual ~HintVideo() = default;
    virtual bool isAvailable_Reward() = 0;
    virtual void RewardShow() = 0;

    CallbackList<Component*, REWARD_RESULT> onRewardHandler;

    static HintVideo* Current() { return current_; }
    static void SetCurrent(HintVideo* video) { current_ = video; }

  private:
    static inline HintVideo* current_ = nullptr;
};

}  // namespace vn
