/*
 * Watches the x acceleration each frame and counts a swing only when a high reading is followed by
 * a low one.
 */
#include "game/stages/gestures/Shake.h"

#include "platform/input/Input.h"

namespace vn {

void Shake::Update() {
    if (shake_clear) return;
    const Input* input = Input::Current();
    if (!input) return;
    float x = input->Acceleration().x;
    if (input->GetKey(Key::S)) x = sensitivity * 2;
    if (input->GetKeyUp(Key::S)) x = -sensitivity * 2;
    katamuki_x = katamuki_y = x;
    if (x > sensitivity) {
        shake_check = true;
    } else if (x < -sensitivity && shake_check) {
        shake_check = false;
        ++shake_cnt;
    }
    if (shake_cnt >= shake_max) {
        // Closing the counter before the event makes later frames return early, so the event is
        // raised once.
        shake_clear = true;
        shake_event.Invoke();
    }
}

}  // namespace vn
