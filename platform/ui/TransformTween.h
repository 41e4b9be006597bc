#pragma once
#include "platform/core/Transform.h"
#include "platform/ui/Tweener.h"

namespace vn {

// Moves one vector of its object's local transform; `rest` is the value a fresh tween starts and ends at.
template <const Vec3& (Transform::*Get)() const, void (Transform::*Set)(Vec3), int rest>
class TransformTween : public Tweener {
  public:
    Vec3 from{rest, rest, rest};
    Vec3 to{rest, rest, rest};

    Vec3 Value() const { return (transform().*Get)(); }
    void SetValue(Vec3 value) { (transform().*Set)(value); }
    void SetStartToCurrentValue() { from = Value(); }
    void SetEndToCurrentValue() { to = Value(); }

    // Tweens `object` from where it is now to `value` (adding the tween if it has none).
    static TransformTween* Begin(GameObject* object, float duration, Vec3 value) {
        return BeginOn<TransformTween>(object, duration, value);
    }

  protected:
    void OnSample(float value, bool) override { SetValue(Lerp(from, to, value)); }
};

// In the parent's space.
using TweenPosition = TransformTween<&Transform::LocalPosition, &Transform::SetLocalPosition, 0>;
// Euler angles in degrees, interpolated as numbers: 0 to 720 spins twice.
using TweenRotation = TransformTween<&Transform::LocalEuler, &Transform::SetLocalEuler, 0>;
using TweenScale = TransformTween<&Transform::LocalScale, &Transform::SetLocalScale, 1>;

}  // namespace vn
