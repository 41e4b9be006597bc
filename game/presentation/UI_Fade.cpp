#include "game/presentation/UI_Fade.h"

#include "platform/core/Log.h"

namespace vn {

void UI_Fade::Awake() {
    if (!obj) obj = Owner();
    if (!tween && obj) tween = obj->GetComponent<TweenAlpha>();
}

void UI_Fade::Init() {
    if (tween) tween->SetValue(tween->from);
    col2d = obj->GetComponent<Collider2D>();
    obj->SetActive(true);
}

Task UI_Fade::Tween(float seconds, float start, float end) {
    if (tween) {
        tween->from = start;
        tween->to = end;
        tween->duration = seconds;
        tween->ResetToBeginning();
        tween->PlayForward();
    } else {
        Log::Warn("UI_Fade: " + Owner()->Path() + " has no alpha tween; the fade only waits");
    }
    co_await WaitSeconds(seconds);
}

Task UI_Fade::FadeIn(float seconds, float start, float end) {
    if (col2d) col2d->SetEnabled(true);
    co_await Tween(seconds, start, end);
}

Task UI_Fade::FadeOut(float seconds, float start, float end) {
    // The caller may own this task (a scene move), so the fade can be gone when the wait ends.
    Ref<UI_Fade> self = this;
    co_await Tween(seconds, start, end);
    if (self && self->col2d) self->col2d->SetEnabled(false);
}

}  // namespace vn
