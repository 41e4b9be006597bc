/*
 * Turns the time since Play into a frame index and writes that frame's path into the Sprite's art.
 * The index comes from the total time, not from a step per update, so a slow update skips frames
 * instead of slowing the animation.
 */
#include "platform/ui/SpriteAnimator.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Sprite.h"

namespace vn {

void SpriteAnimator::Start() {
    if (!Owner()->GetComponent<Sprite>())
        Log::Warn("ui: SpriteAnimator on " + Owner()->Path() + " has no Sprite to animate");
    if (play_on_start) Play();
}

void SpriteAnimator::Play() {
    playing_ = !frames.empty();
    elapsed_ = 0;
    Show(0);
}

void SpriteAnimator::Stop() {
    playing_ = false;
}

void SpriteAnimator::Update() {
    if (!playing_ || fps <= 0) return;
    elapsed_ += ignore_time_scale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // A hair of slack: frame times are summed in floating point and a frame due now must show now.
    const auto due = static_cast<long long>(std::floor(elapsed_ * fps + 1e-6));
    const auto count = static_cast<long long>(frames.size());
    if (loop) {
        // With 5 frames at 12 fps, 0.5 seconds makes 6 frames due, which wraps to index 1.
        Show(int(due % count));
    } else if (due >= count) {
        Show(int(count - 1));
        // Cleared before the listeners run, so one of them may call Play again.
        playing_ = false;
        on_finished.Invoke();
    } else {
        Show(int(due));
    }
}

void SpriteAnimator::Show(int frame) {
    frame_ = frame;
    if (frames.empty()) return;
    if (auto* sprite = Owner()->GetComponent<Sprite>()) sprite->art = frames[std::size_t(frame)];
}

}  // namespace vn
