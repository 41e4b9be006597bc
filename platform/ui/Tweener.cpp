/*
 * Moves factor_ between 0 and 1 and passes it through the curve to OnSample. Each LateUpdate picks
 * a clock and calls Advance, which uses up the delay, steps factor_ in the current direction and
 * lets the style decide what happens at an end. Once goes to Finish, while the other styles adjust
 * factor_ and keep sampling. The stored factor is the one before the curve, so changing the curve
 * does not disturb progress.
 */
#include "platform/ui/Tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

namespace vn {

namespace {
// Frame times add up in floating point; an end this close counts as reached.
constexpr double kEndSlack = 1e-6;
}  // namespace

void Tweener::Play(bool forward) {
    forward_ = forward;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    // Makes the next Advance load the delay again.
    started_ = false;
    factor_ = forward_ ? 0 : 1;
    Sample(float(factor_), false);
}

float Tweener::CurveValue(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (curve) {
        case TweenCurve::Linear:
            return t;
        case TweenCurve::EaseIn:
            // Slow at first: halfway through time this gives about 0.29, where EaseOut gives about
            // 0.71.
            return 1 - std::sin(0.5f * pi * (1 - t));
        case TweenCurve::EaseOut:
            return std::sin(0.5f * pi * t);
        case TweenCurve::EaseInOut:
            return t - std::sin(2 * pi * t) / (2 * pi);
        case TweenCurve::Custom:
            break;
    }
    if (curve_keys.empty()) return t;
    if (t <= curve_keys.front().x) return curve_keys.front().y;
    // Keys are read in stored order, so their times must rise. Keys (0, 0) and (0.5, 1) give 0.5
    // at t 0.25 and hold 1 from t 0.5 on.
    for (std::size_t i = 1; i < curve_keys.size(); ++i) {
        const Vec2 a = curve_keys[i - 1], b = curve_keys[i];
        if (t <= b.x) return b.x > a.x ? Lerp(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
    }
    return curve_keys.back().y;
}

void Tweener::Sample(float factor, bool finished) {
    OnSample(CurveValue(factor), finished);
}

std::vector<Tweener*> Tweener::InGroup(const GameObject& object, int group, bool include_children) {
    std::vector<Tweener*> out;
    if (include_children) {
        for (Tweener* t : object.GetComponentsInChildren<Tweener>(true))
            if (t->tween_group == group) out.push_back(t);
        return out;
    }
    for (const auto& c : object.Components())
        if (auto* t = dynamic_cast<Tweener*>(c.get()); t && t->tween_group == group) out.push_back(t);
    return out;
}

void Tweener::LateUpdate() {
    Advance(ignore_time_scale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Tweener::Advance(double seconds) {
    if (!started_) {
        started_ = true;
        delay_left_ = delay;
    }
    if (delay_left_ > 0) {
        // The part of the frame past the delay already moves the tween.
        const double used = std::min(seconds, delay_left_);
        delay_left_ -= used;
        // With 0.1 seconds of delay left, a frame of 0.25 moves the tween by 0.15.
        seconds -= used;
        if (delay_left_ > kEndSlack) return;
        delay_left_ = 0;
    }
    // A step of 2 crosses the whole range from wherever factor_ stands.
    const double step = duration > 0 ? seconds / duration : 2.0;  // no duration: straight to the end
    factor_ += forward_ ? step : -step;

    switch (style) {
        case TweenStyle::Once:
            // The direction picks the end, so a reverse play from 0 finishes on its first step.
            if (forward_ ? factor_ >= 1 - kEndSlack : factor_ <= kEndSlack) {
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            // Whole rounds are dropped and the overshoot is kept: forward 1.25 becomes 0.25, and
            // in reverse -0.25 becomes 0.75.
            if (forward_ && factor_ >= 1 - kEndSlack)
                factor_ = std::max(0.0, factor_ - std::floor(factor_ + kEndSlack));
            if (!forward_ && factor_ <= kEndSlack)
                factor_ = std::min(1.0, factor_ + std::floor(kEndSlack - factor_) + 1);
            break;
        case TweenStyle::PingPong:
            // The overshoot folds back and the tween turns round.
            while (factor_ > 1 || factor_ < 0) {
                // 1.25 folds to 0.75 going backwards. A step longer than one trip folds more than
                // once.
                factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
                forward_ = !forward_;
            }
            break;
    }
    Sample(float(factor_), false);
}

void Tweener::Finish() {
    // Set exactly, because the slack can end a tween just short of its end or the last step can
    // pass it.
    factor_ = forward_ ? 1 : 0;
    Sample(float(factor_), true);
    // Disabled before the listeners run, so one of them may play it again.
    SetEnabled(false);
    on_finished.Invoke();
}

}  // namespace vn
