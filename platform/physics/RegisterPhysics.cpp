/*
 * Tells the ComponentRegistry which physics components exist and which of their members can be set
 * by name. Each chain names a type and then maps text names to member pointers, so the strings are
 * the contract with scene files: changing one breaks the scenes that use it, while a C++ member
 * can be renamed freely as long as its string stays. It has to run before scenes that use these
 * components are loaded.
 */
#include "platform/physics/RegisterPhysics.h"

#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"

namespace vn {

// Every field is optional; the defaults are the member initialisers.
void RegisterPhysicsComponents() {
    auto& registry = ComponentRegistry::Instance();
    // `is_trigger` belongs to the collider base class, so its address has the base's
    // pointer-to-member type. Spelling out <bool> lets that convert to the derived type, which
    // template deduction would not do.
    registry.Register<BoxCollider2D>("BoxCollider2D")
        .Field<bool>("is_trigger", &BoxCollider2D::is_trigger)
        .Field("size", &BoxCollider2D::size)
        .Field("offset", &BoxCollider2D::offset);
    registry.Register<CircleCollider2D>("CircleCollider2D")
        .Field<bool>("is_trigger", &CircleCollider2D::is_trigger)
        .Field("radius", &CircleCollider2D::radius)
        .Field("offset", &CircleCollider2D::offset);
    registry.Register<BoxCollider>("BoxCollider")
        .Field<bool>("is_trigger", &BoxCollider::is_trigger)
        .Field("size", &BoxCollider::size)
        .Field("center", &BoxCollider::center);
    registry.Register<Rigidbody2D>("Rigidbody2D")
        .Field("gravity_scale", &Rigidbody2D::gravity_scale)
        .Field("velocity", &Rigidbody2D::velocity)
        .Field("angular_velocity", &Rigidbody2D::angular_velocity)
        .Field("is_kinematic", &Rigidbody2D::is_kinematic)
        .Field("freeze_position_x", &Rigidbody2D::freeze_position_x)
        .Field("freeze_position_y", &Rigidbody2D::freeze_position_y)
        .Field("freeze_rotation", &Rigidbody2D::freeze_rotation);
    registry.Register<Rigidbody>("Rigidbody")
        .Field("gravity_scale", &Rigidbody::gravity_scale)
        .Field("velocity", &Rigidbody::velocity)
        .Field("angular_velocity", &Rigidbody::angular_velocity)
        .Field("is_kinematic", &Rigidbody::is_kinematic)
        .Field("freeze_position_x", &Rigidbody::freeze_position_x)
        .Field("freeze_position_y", &Rigidbody::freeze_position_y)
        .Field("freeze_position_z", &Rigidbody::freeze_position_z)
        .Field("freeze_rotation", &Rigidbody::freeze_rotation);
}

}  // namespace vn
