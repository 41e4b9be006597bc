/*
 * Holds an object's local placement and derives its world matrix on demand. Setters mark the
 * matrix stale down through the children; readers rebuild it from the parents down and cache it.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace vn {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == local_position_) return;
    local_position_ = position;
    InvalidateWorld();
}

void Transform::SetLocalEuler(Vec3 euler) {
    if (euler == local_euler_) return;
    local_euler_ = euler;
    InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == local_scale_) return;
    local_scale_ = scale;
    InvalidateWorld();
}

void Transform::InvalidateWorld() {
    ++change_count_;
    // A stale node already has stale descendants, because refreshing a child refreshes its parents
    // first, so the walk can stop here. This node's change count still grows; theirs do not.
    if (world_stale_) return;
    world_stale_ = true;
    for (std::size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i)->transform.InvalidateWorld();
}

const Mat4& Transform::CachedWorld() const {
    if (world_stale_) {
        const GameObject* parent = owner_.Parent();
        world_ = parent ? parent->transform.CachedWorld() * LocalMatrix() : LocalMatrix();
        world_stale_ = false;
    }
    return world_;
}

Mat4 Transform::WorldMatrix() const {
    return CachedWorld();
}

Vec3 Transform::Position() const {
    const Mat4& m = CachedWorld();
    return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = owner_.Parent();
    // Under an unrotated, unscaled parent at x 10, world x 12 is stored as local x 2.
    SetLocalPosition(parent ? parent->transform.WorldMatrix().Inverse().TransformPoint(world) : world);
}

Vec3 Transform::WorldEuler() const {
    Vec3 e = local_euler_;
    // Angles are summed per axis up the parents, not extracted from the matrix: 30 under 20 gives
    // 50.
    for (const GameObject* p = owner_.Parent(); p; p = p->Parent()) e = e + p->transform.local_euler_;
    return e;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = local_scale_;
    for (const GameObject* p = owner_.Parent(); p; p = p->Parent()) {
        const Vec3 ps = p->transform.local_scale_;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace vn
