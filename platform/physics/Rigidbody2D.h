#pragma once
#include "platform/core/Math.h"
#include "platform/physics/PhysicsMember.h"

namespace vn {

// A body the world moves each step: gravity (scaled), velocity, spin about z. No collision response;
// what it touches is reported as contacts. A kinematic body ignores gravity and is usually moved by
// hand (a dragged piece); it still makes contacts.
class Rigidbody2D : public PhysicsMember {
  public:
    Rigidbody2D() : PhysicsMember(PhysicsKind::Body2D) {}

    float gravity_scale = 1;
    Vec2 velocity;
    float angular_velocity = 0;  // degrees per second, counter-clockwise
    bool is_kinematic = false;
    bool freeze_position_x = false;
    bool freeze_position_y = false;
    bool freeze_rotation = false;

    void Integrate(Vec2 gravity, float dt);
};

}  // namespace vn
