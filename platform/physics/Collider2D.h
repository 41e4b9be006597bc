#pragma once
#include "platform/physics/PhysicsMember.h"
#include "platform/physics/Shapes2D.h"

namespace vn {

class Rigidbody2D;

// A 2D shape in the object's local xy plane, seen through the object's world transform.
class Collider2D : public PhysicsMember {
  public:
    Collider2D() : PhysicsMember(PhysicsKind::Collider2D) {}

    bool is_trigger = false;

    // Exact for any rotation and scale: the point is taken into the collider's local space.
    bool OverlapPoint(Vec2 world) const;
    Shape2D WorldShape() const;
    // The enabled body on this object or its nearest ancestor that has one, or nullptr.
    Rigidbody2D* AttachedBody() const;

  protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;
    virtual Shape2D ShapeThrough(const Affine2& to_world) const = 0;
};

}  // namespace vn
