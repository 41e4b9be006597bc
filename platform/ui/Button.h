#pragma once
#include "platform/core/Events.h"
#include "platform/ui/Widget.h"

namespace vn {

// A tappable widget: on_click fires when the pointer is pressed and released on it (so a press
// that slides off is no click). Tints multiply the colour of its widget (rgb only, so a fade's
// alpha is left alone); a disabled button ignores taps and wears disabled_color.
// It is hit through a BoxCollider2D on its object; with auto_collider (the default) it makes one,
// sized to its widget's rect, and keeps it that size.
class Button : public Component {
  public:
    EventList on_click;
    bool is_enabled = true;
    bool auto_collider = true;
    Ref<Widget> target;             // the widget to tint; none means the one on this object
    Color hover_color{1, 1, 1, 1};  // phones have no hover: no change unless a scene asks
    Color pressed_color{0.78f, 0.78f, 0.78f, 1};
    Color disabled_color{0.5f, 0.5f, 0.5f, 1};

    void SetIsEnabled(bool enabled) {
        is_enabled = enabled;
        ApplyTint();
    }
    void EnableButton() { SetIsEnabled(true); }
    void DisableButton() { SetIsEnabled(false); }
    // Fires on_click as a tap would (not when disabled).
    void Click();

    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerUpAsButton() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

  private:
    enum class Look { Normal, Hover, Pressed, Disabled };
    Widget* Target() const;
    Look CurrentLook() const;
    void ApplyTint();
    void FitCollider();

    Color base_color_;
    bool have_base_ = false;
    Look shown_ = Look::Normal;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace vn
