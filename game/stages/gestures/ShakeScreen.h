#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/ui/TransformTween.h"

namespace vn {

// Plays a position tween a number of times, then raises its event.
class ShakeScreen : public Component {
  public:
    Ref<TweenPosition> tween;
    float shake_speed = 0.1f;
    std::int32_t shake_cnt = 3;
    EventList shake_event;

    void ShakeStart();

  private:
    Task ShakeTask();
};

}  // namespace vn
