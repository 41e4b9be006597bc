/*
 * Passes fade calls on to a UI_Fade, either the one assigned or the one on the owner.
 */
#include "game/engine/UiFadeCover.h"

#include "platform/core/Log.h"

namespace vn {

UI_Fade* UiFadeCover::Panel() const {
    if (UI_Fade* f = fade.Get()) return f;
    if (UI_Fade* own = Owner()->GetComponent<UI_Fade>()) return own;
    Log::Error("UiFadeCover: no UI_Fade on " + Owner()->Path());
    return nullptr;
}

void UiFadeCover::Init() {
    if (UI_Fade* f = Panel()) f->Init();
}

// Without a panel the time is still waited out, so a caller's sequence keeps its pace.
Task UiFadeCover::FadeIn(float seconds, float start, float end) {
    if (UI_Fade* f = Panel())
        co_await f->FadeIn(seconds, start, end);
    else
        co_await WaitSeconds(seconds);
}

Task UiFadeCover::FadeOut(float seconds, float start, float end) {
    if (UI_Fade* f = Panel())
        co_await f->FadeOut(seconds, start, end);
    else
        co_await WaitSeconds(seconds);
}

}  // namespace vn
