#pragma once
#include "platform/physics/Collider.h"

namespace vn {

// A box of `size` around `center`, both in local space.
class BoxCollider : public Collider {
  public:
    Vec3 size{100, 100, 100};
    Vec3 center;

    bool Raycast(const Ray& unit_ray, float max_distance, float& distance) const override;
    Aabb WorldBounds() const override;
};

}  // namespace vn
