#pragma once
#include "game/engine/ClearPanel.h"

namespace vn {

// The stage-clear panel with its two decorations, which slide in after the clear button and cross
// over to leave when the panel closes.
class UI_Clear : public ClearPanel {
  public:
    Ref<GameObject> deco_left;  // each with a position tween and an alpha tween
    Ref<GameObject> deco_right;

    Task ClearShow(float seconds) override;
    Task ClearHide_A(float seconds) override;
    Task ClearHide_C(float seconds) override;

  private:
    Task SendDecorationsAway();
    void SetButtonTappable(bool on);
};

}  // namespace vn
