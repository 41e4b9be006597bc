/*
 * Moves points into local space and shapes into world space, leaving the geometry to the subclass.
 */
#include "platform/physics/Collider2D.h"

#include "platform/physics/Rigidbody2D.h"

namespace vn {

bool Collider2D::OverlapPoint(Vec2 world_point) const {
    Vec2 local;
    // When the transform cannot be undone, no point counts as inside.
    if (!Affine2::Of(transform().WorldMatrix()).ToLocal(world_point, local)) return false;
    return ContainsLocal(local);
}

Shape2D Collider2D::WorldShape() const {
    return ShapeThrough(Affine2::Of(transform().WorldMatrix()));
}

Rigidbody2D* Collider2D::AttachedBody() const {
    // The collider's own object comes first.
    for (const GameObject* o = Owner(); o; o = o->Parent())
        if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

}  // namespace vn
