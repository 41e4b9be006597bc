/*
 * Compares the world positions of press and release, and lets the longer axis choose the event. A
 * move of (3, -1) raises swipe_right with the default threshold; equal axes raise nothing.
 */
#include "game/stages/gestures/Swipe.h"

#include <cmath>

#include "game/stages/gestures/PointerWorld.h"

namespace vn {

void Swipe::OnPointerDown() {
    start_pos = Camera::Main()->ScreenToWorldPoint(PointerScreen());
    limiter = false;
}

void Swipe::Finish() {
    end_pos = Camera::Main()->ScreenToWorldPoint(PointerScreen());
    direction = end_pos - start_pos;
    if (!limiter) Evaluate();
}

void Swipe::Evaluate() {
    // Closed before any event, so an exit that follows the release is not judged again.
    limiter = true;
    const float dx = direction.x, dy = direction.y;
    if (std::fabs(dy) < std::fabs(dx) && std::fabs(dx) > threshold) {
        (dx > 0 ? swipe_right : swipe_left).Invoke();
    } else if (std::fabs(dy) > std::fabs(dx) && std::fabs(dy) > threshold) {
        (dy > 0 ? swipe_up : swipe_down).Invoke();
    }
    Reset();
}

void Swipe::Reset() {
    start_pos = end_pos = direction = {};
}

}  // namespace vn
