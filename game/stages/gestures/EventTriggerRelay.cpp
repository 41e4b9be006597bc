/*
 * Tracks whether the pointer is held and whether a press came just before, and invokes the
 * matching event list.
 */
#include "game/stages/gestures/EventTriggerRelay.h"

namespace vn {

void EventTriggerRelay::OnPointerDown() {
    state_flg = true;
    if (dubclick_flg) {
        // The second press fires On_DubClick instead of On_Press, and clearing the flag makes a
        // third press count as a first.
        dubclick_flg = false;
        On_DubClick.Invoke();
    } else {
        dubclick_flg = true;
        On_Press.Invoke();
    }
    StartTask(ClearDoublePress(), "EventTriggerRelay.DoublePress");
}

Task EventTriggerRelay::ClearDoublePress() {
    co_await WaitSeconds(kDoublePressSeconds);
    dubclick_flg = false;
}

void EventTriggerRelay::OnPointerUp() {
    state_flg = false;
    On_Release.Invoke();
}

void EventTriggerRelay::OnPointerOver() {
    if (state_flg) On_Hold.Invoke();
}

void EventTriggerRelay::OnPointerExit() {
    if (!state_flg) return;
    state_flg = false;
    On_Exit.Invoke();
}

}  // namespace vn
