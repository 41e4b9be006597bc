#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace vn {

Mat4 Transform::WorldMatrix() const {
    Mat4 m = LocalMatrix();
    for (const GameObject* p = owner_.Parent(); p; p = p->Parent()) m = p->transform.LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const {
    const Mat4 m = WorldMatrix();
    return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = owner_.Parent();
    local_position = parent ? parent->transform.WorldMatrix().Inverse().TransformPoint(world) : world;
}

Vec3 Transform::WorldEuler() const {
    Vec3 e = local_euler;
    for (const GameObject* p = owner_.Parent(); p; p = p->Parent()) e = e + p->transform.local_euler;
    return e;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = local_scale;
    for (const GameObject* p = owner_.Parent(); p; p = p->Parent()) {
        const Vec3 ps = p->transform.local_scale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

}  // namespace vn
