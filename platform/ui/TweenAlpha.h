#pragma once
#include "platform/ui/Tweener.h"

namespace vn {

// Fades the Panel on its object (the whole group below it) or, with no panel there, its Widget.
class TweenAlpha : public Tweener {
  public:
    float from = 1;
    float to = 1;

    float Value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }

    // Fades `object` from its current alpha to `alpha` (adding the tween if it has none).
    static TweenAlpha* Begin(GameObject* object, float duration, float alpha) {
        return BeginOn<TweenAlpha>(object, duration, alpha);
    }

    void Awake() override;

  protected:
    void OnSample(float value, bool finished) override;
};

}  // namespace vn
