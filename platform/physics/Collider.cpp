/*
 * Compares bounds on three axes and finds a collider's body.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Rigidbody.h"

namespace vn {

bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

Rigidbody* Collider::AttachedBody() const {
    // Starts at the collider's own object; a disabled body is passed over and the search continues
    // upwards.
    for (const GameObject* o = Owner(); o; o = o->Parent())
        if (auto* body = o->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

}  // namespace vn
