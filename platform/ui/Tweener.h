#pragma once
#include <array>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/ui/UiCodecs.h"

namespace vn {

enum class TweenCurve { Linear, EaseIn, EaseOut, EaseInOut, Custom };
enum class TweenStyle { Once, Loop, PingPong };

inline std::span<const EnumName<TweenCurve>> Names(TweenCurve) {
    static constexpr std::array<EnumName<TweenCurve>, 5> names{{{TweenCurve::Linear, "linear"},
                                                                {TweenCurve::EaseIn, "ease_in"},
                                                                {TweenCurve::EaseOut, "ease_out"},
                                                                {TweenCurve::EaseInOut, "ease_in_out"},
                                                                {TweenCurve::Custom, "custom"}}};
    return names;
}
inline std::span<const EnumName<TweenStyle>> Names(TweenStyle) {
    static constexpr std::array<EnumName<TweenStyle>, 3> names{
        {{TweenStyle::Once, "once"}, {TweenStyle::Loop, "loop"}, {TweenStyle::PingPong, "ping_pong"}}};
    return names;
}
template <>
struct FieldCodec<TweenCurve> : NamedEnumCodec<TweenCurve> {};
template <>
struct FieldCodec<TweenStyle> : NamedEnumCodec<TweenStyle> {};

// Moves a value from `from` to `to` over `duration` seconds after `delay`. It advances while enabled,
// in LateUpdate, by the scaled frame time (or the real one); a Once tween that reaches its end
// samples it exactly, disables itself and raises on_finished. Playing does not rewind: call
// ResetToBeginning first to start over (that also re-arms the delay).
// On its own (no value to move) it is a timer whose on_finished fires after delay + duration.
class Tweener : public Component {
  public:
    float duration = 1;
    float delay = 0;
    TweenCurve curve = TweenCurve::Linear;
    std::vector<Vec2> curve_keys;  // (time, value) pairs for the custom curve, straight lines between
    TweenStyle style = TweenStyle::Once;
    bool ignore_time_scale = false;
    int tween_group = 0;  // lets a caller pick which tweens of an object to play together
    EventList on_finished;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction (0 forward, 1 reverse), sampled at once.
    void ResetToBeginning();
    // Applies the value at `factor` (0..1 along the tween, before the curve) without moving the tween.
    void Sample(float factor) { Sample(factor, false); }

    double Factor() const { return factor_; }
    bool PlaysForward() const { return forward_; }
    float CurveValue(float factor) const;

    // The tweens on `object` (and below it when asked) in `group`.
    static std::vector<Tweener*> InGroup(const GameObject& object, int group, bool include_children = false);

    void LateUpdate() override;

  protected:
    // `value` is the curve's output: 0 means `from`, 1 means `to`.
    virtual void OnSample(float /*value*/, bool /*finished*/) {}
    void Sample(float factor, bool finished);

    // Shared by the Begin helpers: take or add a tween of type T, from the current value to `to`.
    template <class T, class V>
    static T* BeginOn(GameObject* object, float duration_seconds, V to) {
        if (!object) return nullptr;
        T* tween = object->GetComponent<T>();
        if (!tween) tween = object->AddComponent<T>();
        tween->from = tween->Value();
        tween->to = to;
        tween->duration = duration_seconds;
        tween->delay = 0;
        tween->style = TweenStyle::Once;
        tween->on_finished.ClearListeners();
        tween->forward_ = true;
        tween->ResetToBeginning();
        tween->SetEnabled(true);
        return tween;
    }

  private:
    void Advance(double seconds);
    void Finish();

    double factor_ = 0;
    bool forward_ = true;
    bool started_ = false;
    double delay_left_ = 0;
};

}  // namespace vn
