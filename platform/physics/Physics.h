#pragma once
#include <limits>

#include "platform/physics/Ray.h"

namespace vn {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
    Vec3 point;
    float distance = 0;
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Ray queries against the 3D colliders of the current PhysicsWorld (triggers included).
class Physics {
  public:
    // The nearest hit within `max_distance` (kInfinity for no limit); false, and `hit` untouched, on a miss.
    static bool Raycast(const Ray& ray, float max_distance, RaycastHit& hit);
};

}  // namespace vn
