/*
 * Repeats the first click binding of a button while it is held. Pointer down sets the first due
 * time, Update fires when that passes, and pointer up stops it.
 */
#include "game/util/RepeatButton.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace vn {

void RepeatButton::Awake() {
    if (!event_action) event_action = Owner()->GetComponent<Button>();
}

void RepeatButton::OnPointerDown() {
    mIsPressed = true;
    mNextClick = Time::RealtimeSinceStartup() + interval;
}

void RepeatButton::OnPointerUp() {
    mIsPressed = false;
}

void RepeatButton::Update() {
    if (!mIsPressed || Time::RealtimeSinceStartup() < mNextClick) return;
    // Moves on even when the lock blocks the call, so blocked repeats are not saved up. A repeat
    // due at 10.00 but run at 10.02 is next due at 10.25.
    mNextClick += interval;
    if (!lock_button || lock_button->ActiveSelf() || !event_action) return;
    const auto& bindings = event_action->on_click.bindings;
    if (bindings.empty()) return;
    const EventBinding& first = bindings.front();
    if (Component* target = first.target.Get(); target && first.method)
        first.method->call(*target, first.arg);
}

}  // namespace vn
