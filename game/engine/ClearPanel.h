#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

// The stage-clear panel: a backdrop that fades in, then the clear button, which takes taps once the
// panel is up. The panels layer's clear panel adds the decorations that slide in and out.
class ClearPanel : public Component {
  public:
    Ref<GameObject> obj;
    Ref<TweenAlpha> bases;      // the backdrop's fade
    Ref<GameObject> btn_clear;  // with an alpha tween and a touch collider

    // Hides the panel with a transparent backdrop and button.
    void Init();
    virtual Task ClearShow(float seconds);
    // Fades the button out over `seconds`; -1: a random time between "fade_min" and "fade_max".
    virtual Task ClearHide_A(float seconds);
    virtual Task ClearHide_C(float seconds);
    // Waits `seconds` (-1: between "wait_min" and "wait_max"), then resets the backdrop's fade.
    Task ClearHide_B(float seconds);

  private:
    Task FadeButtonOut(float seconds);
    void SetButtonTappable(bool on);
};

}  // namespace vn
