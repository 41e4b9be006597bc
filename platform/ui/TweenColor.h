/*
 * Supplies the colour end of a tween, while the base class handles timing, curve and direction.
 */
#pragma once
#include "platform/ui/Tweener.h"

namespace vn {

// Tints the Widget on its object, alpha included.
class TweenColor : public Tweener {
  public:
    Color from;
    Color to;

    Color Value() const;
    void SetValue(Color color);
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }

    // Clears on_finished on a tween that already exists, so add listeners after this call. A null
    // object gives nullptr.
    static TweenColor* Begin(GameObject* object, float duration, Color color) {
        return BeginOn<TweenColor>(object, duration, color);
    }

    void Awake() override;

  protected:
    void OnSample(float value, bool finished) override;
};

}  // namespace vn
