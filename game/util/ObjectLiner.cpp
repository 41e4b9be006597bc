/*
 * Moves the object from where it stood when enabled to the target's present position. OnEnable
 * stores the start time and place, Update derives the progress from them, and arrival disables the
 * component, so enabling it again begins a new move.
 */
#include "game/util/ObjectLiner.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace vn {

// Takes the keys in rising x order. An empty curve returns t unchanged, and outside the keys the
// nearest end value holds.
float ObjectLiner::Evaluate(float t) const {
    if (curve.empty()) return t;
    if (t <= curve.front().x) return curve.front().y;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const Vec2 a = curve[i - 1], b = curve[i];
        if (t <= b.x) return b.x > a.x ? Lerp(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
    }
    return curve.back().y;
}

void ObjectLiner::OnEnable() {
    this_obj = Owner();
    // Jumping here also keeps Update from dividing by a zero time.
    if (time <= 0) {
        if (target_obj) transform().SetPosition(target_obj->transform.Position());
        SetEnabled(false);
        return;
    }
    if (!completed_event) completed_event = Owner()->GetComponent<AddEventDelegate>();
    starttime = Time::TimeSinceStart();
    start = transform().Position();
}

void ObjectLiner::Update() {
    // The target is required in the scene, but may be destroyed while the object moves.
    if (!target_obj) return;
    float t = float((Time::TimeSinceStart() - starttime) / time);
    // Read again each frame, so the line bends towards a target that moves.
    const Vec3 goal = target_obj->transform.Position();
    if (t >= 1) {
        transform().SetPosition(goal);
        if (completed_event) completed_event->StartEvent();
        SetEnabled(false);
        return;
    }
    if (type == AnimationTyoe::Curve) t = Evaluate(t);
    if (type == AnimationTyoe::Constant || type == AnimationTyoe::Curve)
        transform().SetPosition(start + (goal - start) * std::clamp(t, 0.f, 1.f));
}

}  // namespace vn
