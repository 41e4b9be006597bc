/*
 * Turns pointer events into a click and a tint on the target widget. The handlers set the pressed
 * and hovered flags, CurrentLook picks one look from them, and ApplyTint recolours the widget from
 * a base colour captured once. Clicks from the pointer and from code both pass through Click,
 * which checks that the button may fire.
 */
#include "platform/ui/Button.h"

#include "platform/physics/BoxCollider2D.h"

namespace vn {

Widget* Button::Target() const {
    return target ? target.Get() : Owner()->GetComponent<Widget>();
}

void Button::Awake() {
    if (Widget* w = Target()) {
        base_color_ = w->color;
        have_base_ = true;
    }
    FitCollider();
    ApplyTint();
}

void Button::FitCollider() {
    if (!auto_collider) return;
    const Widget* w = Target();
    if (!w || w->Owner() != Owner()) return;  // a collider here cannot follow another object's rect
    auto* box = Owner()->GetComponent<BoxCollider2D>();
    if (!box) box = Owner()->AddComponent<BoxCollider2D>();
    const RectF local = w->LocalRect();
    box->size = {local.w, local.h};
    // The offset is the rect's centre: x 0 and width 100 give 50.
    box->offset = {local.x + local.w / 2, local.y + local.h / 2};
}

void Button::OnDisable() {
    pressed_ = hovered_ = false;
    ApplyTint();
}

void Button::Update() {
    FitCollider();  // a label's rect is known only once it has been laid out
    // Catches is_enabled being written directly, without SetIsEnabled.
    if (CurrentLook() != shown_) ApplyTint();
}

void Button::OnPointerDown() {
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp() {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerUpAsButton() {
    Click();
}

void Button::OnPointerEnter() {
    hovered_ = true;
    ApplyTint();
}

void Button::OnPointerExit() {
    hovered_ = false;
    ApplyTint();
}

void Button::Click() {
    if (is_enabled && IsActiveAndEnabled()) on_click.Invoke();
}

// Tested by priority, as both flags can be set at once: disabled beats pressed, and pressed beats
// hover.
Button::Look Button::CurrentLook() const {
    if (!is_enabled) return Look::Disabled;
    if (pressed_) return Look::Pressed;
    if (hovered_) return Look::Hover;
    return Look::Normal;
}

void Button::ApplyTint() {
    shown_ = CurrentLook();
    Widget* w = Target();
    if (!w) return;
    if (!have_base_) {  // the widget came after the button
        base_color_ = w->color;
        have_base_ = true;
    }
    Color tint{1, 1, 1, 1};
    switch (shown_) {
        case Look::Normal:
            break;
        case Look::Hover:
            tint = hover_color;
            break;
        case Look::Pressed:
            tint = pressed_color;
            break;
        case Look::Disabled:
            tint = disabled_color;
            break;
    }
    // Multiplies the stored base, not the current colour, so repeated tints do not compound: a
    // base red of 0.5 shows as 0.39 while pressed with the default 0.78 and returns to 0.5 in the
    // normal look.
    w->color = {base_color_.r * tint.r, base_color_.g * tint.g, base_color_.b * tint.b, w->color.a};
}

}  // namespace vn
