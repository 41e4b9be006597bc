#pragma once
#include "platform/physics/Collider2D.h"

namespace vn {

// A circle of `radius` in local space around `offset`; under a non-uniform scale point tests see the
// ellipse it becomes.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 50;
    Vec2 offset;

  protected:
    bool ContainsLocal(Vec2 local) const override;
    Shape2D ShapeThrough(const Affine2& to_world) const override;
};

}  // namespace vn
