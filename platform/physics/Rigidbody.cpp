/*
 * Advances a 3D body by one step: gravity changes the velocity, frozen axes are zeroed, and what
 * remains moves and turns the transform, kinematic bodies included.
 */
#include "platform/physics/Rigidbody.h"

namespace vn {

void Rigidbody::Integrate(Vec3 gravity, float dt) {
    if (!is_kinematic) velocity = velocity + gravity * (gravity_scale * dt);
    if (freeze_position_x) velocity.x = 0;
    if (freeze_position_y) velocity.y = 0;
    if (freeze_position_z) velocity.z = 0;
    if (freeze_rotation) angular_velocity = {};
    Transform& t = transform();
    if (velocity.x != 0 || velocity.y != 0 || velocity.z != 0) t.SetPosition(t.Position() + velocity * dt);
    t.SetLocalEuler(t.LocalEuler() + angular_velocity * dt);
}

}  // namespace vn
