/*
 * Advances a 2D body by one step, with gravity skipped for kinematic bodies and frozen axes zeroed
 * before anything moves.
 */
#include "platform/physics/Rigidbody2D.h"

namespace vn {

void Rigidbody2D::Integrate(Vec2 gravity, float dt) {
    // Semi-implicit Euler: velocity first, then position with the new velocity.
    if (!is_kinematic) velocity = velocity + gravity * (gravity_scale * dt);
    if (freeze_position_x) velocity.x = 0;
    if (freeze_position_y) velocity.y = 0;
    if (freeze_rotation) angular_velocity = 0;
    Transform& t = transform();
    if (velocity.x != 0 || velocity.y != 0) {
        // The world z is carried over unchanged, since picking uses it to order overlapping
        // colliders.
        const Vec3 p = t.Position();
        t.SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    }
    t.SetLocalEuler(t.LocalEuler() + Vec3{0, 0, angular_velocity * dt});
}

}  // namespace vn
