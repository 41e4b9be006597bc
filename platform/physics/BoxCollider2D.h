#pragma once
#include "platform/physics/Collider2D.h"

namespace vn {

// An axis-aligned rectangle in local space, `size` wide and high, centred on `offset`.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{100, 100};
    Vec2 offset;

  protected:
    bool ContainsLocal(Vec2 local) const override;
    Shape2D ShapeThrough(const Affine2& to_world) const override;
};

}  // namespace vn
