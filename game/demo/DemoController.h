#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/TransformTween.h"

namespace vn {

// The demo scene shown until the game's own scenes exist: tapping the star runs a short sequence
// (pulse, wait, a line of Japanese text) through the whole stack.
class DemoController : public Component {
  public:
    Ref<Label> message;
    Ref<Label> counter;
    Ref<TweenScale> star_pulse;
    float reply_delay = 0.6f;

    void OnStarTapped();
    int Taps() const { return taps_; }

  private:
    Task StarSequence(int tap);

    int taps_ = 0;
    TaskHandle sequence_;
};

}  // namespace vn
