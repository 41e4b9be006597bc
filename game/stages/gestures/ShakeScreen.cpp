/*
 * Runs a timed loop that restarts the tween on each pass, waits out its duration and then raises
 * the event. Without a tween the waits and the event still happen.
 */
#include "game/stages/gestures/ShakeScreen.h"

namespace vn {

void ShakeScreen::ShakeStart() {
    StartTask(ShakeTask(), "ShakeScreen.ShakeStart");
}

Task ShakeScreen::ShakeTask() {
    if (tween) tween->duration = shake_speed;
    for (int i = 0; i < shake_cnt; ++i) {
        if (tween) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        co_await WaitSeconds(shake_speed);
    }
    if (!shake_event.Empty()) shake_event.Invoke();
}

}  // namespace vn
