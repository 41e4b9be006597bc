/*
 * Re-seats the first target of the given name at the magnet's local position, so both need parents
 * with matching coordinates.
 */
#include "game/stages/gestures/DragMagnet.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"

namespace vn {
namespace {

void SetColliders(GameObject& object, bool enabled) {
    for (auto& c : object.Components())
        if (dynamic_cast<Collider*>(c.get()) || dynamic_cast<Collider2D*>(c.get())) c->SetEnabled(enabled);
}

}  // namespace

void DragMagnet::OnMagnet(const std::string& name) {
    for (const auto& target : targets) {
        if (!target || target->Name() != name) continue;
        // Off during the move: PhysicsTriggerRelay does not count an exit as leaving while the
        // collider is off.
        SetColliders(*target, false);
        target->transform.SetLocalPosition(transform().LocalPosition());
        SetColliders(*target, true);
        return;
    }
}

}  // namespace vn
