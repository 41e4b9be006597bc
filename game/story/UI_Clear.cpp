/*
 * Runs the stage-clear panel as a chain of tweens and waits: backdrop, then sound and button, then
 * the decorations, and taps on the button last. On closing, both hide variants wait for the
 * decorations to leave before the base panel's own hide starts. Entrance and exit share the
 * decorations' position tweens, so the exit reads the start points the entrance left in them.
 */
#include "game/story/UI_Clear.h"

#include "game/engine/GameSound.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/TransformTween.h"

namespace vn {

namespace {

template <class T>
T* TweenOf(const Ref<GameObject>& object) {
    return object->GetComponent<T>();
}

// A missing tween counts as zero seconds, so the chain goes on without it.
float DurationOf(const Tweener* tween) {
    return tween ? tween->duration : 0.f;
}

void Play(Tweener* tween, bool forward) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->Play(forward);
}

}  // namespace

void UI_Clear::SetButtonTappable(bool on) {
    if (auto* collider = btn_clear->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

// The argument is ignored; the tweens set the pace.
Task UI_Clear::ClearShow(float) {
    obj->SetActive(true);
    const float backdrop_seconds = DurationOf(bases.Get());
    Play(bases.Get(), true);
    co_await WaitSeconds(backdrop_seconds);
    GameSound::PlaySE("stage_clear");
    Play(TweenOf<TweenAlpha>(btn_clear), true);
    // The backdrop's duration is used again for the button's fade: with 0.3 seconds the
    // decorations start after about 0.6.
    co_await WaitSeconds(backdrop_seconds);
    for (const Ref<GameObject>* deco : {&deco_left, &deco_right}) {
        if (auto* move = TweenOf<TweenPosition>(*deco)) {
            move->SetStartToCurrentValue();
            Play(move, true);
        }
        Play(TweenOf<TweenAlpha>(*deco), true);
    }
    // The left slide times both sides.
    co_await WaitSeconds(DurationOf(TweenOf<TweenPosition>(deco_left)));
    SetButtonTappable(true);
}

Task UI_Clear::SendDecorationsAway() {
    auto* left = TweenOf<TweenPosition>(deco_left);
    auto* right = TweenOf<TweenPosition>(deco_right);
    // Each leaves across the panel, towards where the other one came in.
    if (left && right) {
        // Both starts are copied before SetStartToCurrentValue replaces them. With starts at x
        // -800 and 800, the left one now heads for 800 and the right one for -800, each keeping
        // its own height and depth.
        const Vec3 left_start = left->from;
        const Vec3 right_start = right->from;
        left->SetStartToCurrentValue();
        left->to = {right_start.x, left_start.y, left_start.z};
        right->SetStartToCurrentValue();
        right->to = {left_start.x, right_start.y, right_start.z};
        Play(left, true);
        Play(right, true);
    }
    Play(TweenOf<TweenAlpha>(deco_left), false);
    Play(TweenOf<TweenAlpha>(deco_right), false);
    co_await WaitSeconds(DurationOf(left));
}

Task UI_Clear::ClearHide_A(float seconds) {
    co_await SendDecorationsAway();
    co_await ClearPanel::ClearHide_A(seconds);
}

Task UI_Clear::ClearHide_C(float seconds) {
    co_await SendDecorationsAway();
    co_await ClearPanel::ClearHide_C(seconds);
}

}  // namespace vn
