/*
 * Records an object's handles and starting position, and places it under a parent in one call.
 */
#include "game/presentation/BaseObject.h"

#include "platform/input/Camera.h"

namespace vn {

// A derived class with its own Awake must call this one, as AnimationCompleted2D does.
void BaseObject::Awake() {
    CacheObject = Owner();
    CacheTransform = &transform();
    init_position_ = transform().Position();
    init_local_position_ = transform().LocalPosition();
}

Vec3 BaseObject::ScreenPosition(const Camera* camera) const {
    return (camera ? camera : Camera::Main())->WorldToScreenPoint(Position());
}

void BaseObject::SetTransForm(GameObject* parent, Vec3 local_position, Vec3 scale, Vec3 rotation) {
    // The parent is set first because the values below are relative to it.
    if (Owner()->Parent() != parent) Owner()->SetParent(parent);
    transform().SetLocalPosition(local_position);
    transform().SetLocalScale(scale);
    transform().SetLocalEuler(rotation);
}

}  // namespace vn
