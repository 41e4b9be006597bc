#pragma once
#include "platform/core/Math.h"
#include "platform/physics/PhysicsMember.h"

namespace vn {

// The 3D counterpart of Rigidbody2D: gravity (scaled), velocity, spin in Euler degrees per second.
class Rigidbody : public PhysicsMember {
  public:
    Rigidbody() : PhysicsMember(PhysicsKind::Body3D) {}

    float gravity_scale = 1;
    Vec3 velocity;
    Vec3 angular_velocity;  // Euler degrees per second
    bool is_kinematic = false;
    bool freeze_position_x = false;
    bool freeze_position_y = false;
    bool freeze_position_z = false;
    bool freeze_rotation = false;

    void Integrate(Vec3 gravity, float dt);
};

}  // namespace vn
