/*
 * Switches the toolbar's bars and button groups on and off and remembers when the two groups last
 * traded places. ChangeBtnMode records that moment and GroupsSwappedWithin compares it with the
 * present, so a caller can recognise a tap that comes right after a swap.
 */
#include "game/engine/ToolbarView.h"

#include "game/engine/Activate.h"
#include "game/engine/GameEngine.h"
#include "platform/core/Time.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

namespace {

void FadeIn(const Ref<GameObject>& bar, float seconds) {
    GameObject* o = bar.Get();
    o->SetActive(true);
    TweenAlpha* tween = o->GetComponent<TweenAlpha>();
    if (!tween) tween = o->AddComponent<TweenAlpha>();
    // Begin is given only the final alpha, so the starting 0 has to be set first.
    tween->SetValue(0);
    TweenAlpha::Begin(o, seconds, 1);
}

}  // namespace

void ToolbarView::Init() {
    Activate(top, false);
    Activate(bottom, false);
    Activate(move, false);
    Activate(action, false);
    Activate(text_frame, false);
}

void ToolbarView::ChangeBtnMode(const std::string& mode) {
    // Any other word leaves both groups as they are.
    if (mode != "action" && mode != "move") return;
    const bool was_action = action->ActiveSelf();
    action->SetActive(mode == "action");
    move->SetActive(mode == "move");
    // Asking for the mode already shown does not restart the swap time.
    if (was_action != action->ActiveSelf()) swapped_at_ = Time::RealtimeSinceStartup();
}

bool ToolbarView::GroupsSwappedWithin(double seconds) const {
    return swapped_at_ >= 0 && Time::RealtimeSinceStartup() - swapped_at_ < seconds;
}

void ToolbarView::ChangeBtnAction(const std::string& name) {
    Activate(btn_tap, name == "tap");
    Activate(btn_back, name == "back");
    Activate(btn_close, name == "close");
}

void ToolbarView::ChangeBtnMove(int screen) {
    Activate(btn_left, screen == 0);
    Activate(btn_right, screen == 1);
    Activate(btn_center, screen == 2 && GameEngine::stage_num() == 8);
}

void ToolbarView::FadeBarsIn(float seconds) {
    FadeIn(top, seconds);
    FadeIn(bottom, seconds);
}

}  // namespace vn
