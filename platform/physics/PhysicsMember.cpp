#include "platform/physics/PhysicsMember.h"

#include "platform/physics/PhysicsWorld.h"

namespace vn {

PhysicsMember::~PhysicsMember() {
    // Only reached with a world when the object went without OnDestroy: its own side is half gone.
    if (world) world->Remove(this, false);
}

void PhysicsMember::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->Add(this);
    else
        PhysicsWorld::NoteMissing(TypeName());
}

void PhysicsMember::OnDisable() {
    if (world) world->Remove(this);
}

void PhysicsMember::OnDestroy() {
    if (world) world->Remove(this);
}

}  // namespace vn
