/*
 * Compares the distance between the first two touches with the distance when either finger came
 * down.
 */
#include "game/stages/gestures/Pinch.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace vn {

void Pinch::Update() {
    const Input* input = Input::Current();
    if (!input || input->TouchCount() < 2) return;
    const Touch a = input->GetTouch(0), b = input->GetTouch(1);
    const float distance = (a.position - b.position).Length();
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
        backdist = distance;
    } else if (a.phase == TouchPhase::Moved && b.phase == TouchPhase::Moved) {
        newdist = distance;
        // With a speed of 500, spreading from 200 to 450 gives 0.5; closing gives negative values.
        zoom_value = std::clamp((newdist - backdist) / zoom_speed, -1.f, 1.f);
    } else if (a.phase == TouchPhase::Ended || b.phase == TouchPhase::Ended) {
        zoom_value = 0;
    }
}

}  // namespace vn
