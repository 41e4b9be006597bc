#pragma once
#include "platform/physics/PhysicsMember.h"
#include "platform/physics/Ray.h"

namespace vn {

class Rigidbody;

struct Aabb {
    Vec3 min, max;
};

// Touching counts as overlapping.
bool Overlaps(const Aabb& a, const Aabb& b);

// A 3D shape seen through the object's world transform.
class Collider : public PhysicsMember {
  public:
    Collider() : PhysicsMember(PhysicsKind::Collider3D) {}

    bool is_trigger = false;

    // Distance along the ray (direction of unit length) to where it enters the shape; a ray starting
    // inside the shape does not hit it.
    virtual bool Raycast(const Ray& unit_ray, float max_distance, float& distance) const = 0;
    virtual Aabb WorldBounds() const = 0;
    // The enabled body on this object or its nearest ancestor that has one, or nullptr.
    Rigidbody* AttachedBody() const;
};

}  // namespace vn
