#include "game/stages/gestures/PhysicsTriggerRelay.h"

#include "platform/physics/PhysicsMember.h"

namespace vn {
namespace {

bool AnyLiveCollider(const GameObject& object) {
    for (auto& c : object.Components())
        if (auto* m = dynamic_cast<PhysicsMember*>(c.get()))
            if ((m->Kind() == PhysicsKind::Collider2D || m->Kind() == PhysicsKind::Collider3D) && m->IsLive())
                return true;
    return false;
}

}  // namespace

bool PhysicsTriggerRelay::Watched(const GameObject* other, const Ref<GameObject>& watched) const {
    return other && watched && watched->Name() == other->Name();
}

void PhysicsTriggerRelay::Entered(const Contact& c) {
    for (const auto& watched : target) {
        if (!Watched(c.other, watched)) continue;
        if (object_name.empty()) {
            object_name = c.other->Name();
            Enter_Event.Invoke();
        }
    }
}

void PhysicsTriggerRelay::Stayed(const Contact& c) {
    for (const auto& watched : target)
        if (Watched(c.other, watched) && !object_name.empty()) Stay_Event.Invoke();
}

void PhysicsTriggerRelay::Exited(const Contact& c) {
    // A collider switched off (a magnet re-seating the piece, a place closed after a drop) is no
    // leaving: the piece is still there, and the engines this was written for say nothing then.
    const auto* other_member = dynamic_cast<const PhysicsMember*>(c.other_collider);
    if ((other_member && !other_member->IsLive()) || !AnyLiveCollider(*Owner())) return;
    for (const auto& watched : target) {
        if (!Watched(c.other, watched)) continue;
        if (object_name == c.other->Name()) {
            object_name.clear();
            Exit_Event.Invoke();
        }
    }
}

}  // namespace vn
