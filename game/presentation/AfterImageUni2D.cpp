/*
 * Shows a sprite at full alpha, fades it out over the given time and hands the object back to the
 * pool.
 */
#include "game/presentation/AfterImageUni2D.h"

#include "game/presentation/ObjectPool.h"
#include "platform/task/EachFrameFor.h"

namespace vn {

void AfterImageUni2D::StartUp(Vec3 position, float seconds, GameObject* parent) {
    // With a parent the position is local to it; without one it is a world position.
    if (parent) {
        if (Owner()->Parent() != parent) Owner()->SetParent(parent);
        SetLocalPosition(position);
        SetLocalScale({1, 1, 1});
    } else {
        SetPosition(position);
    }
    sprite->SetEnabled(true);
    sprite->color.a = 1;
    StartTask(FadeTask(seconds), "AfterImageUni2D.StartUp");
}

Task AfterImageUni2D::FadeTask(float seconds) {
    // At t = 0.25 the alpha is 0.75.
    co_await EachFrameFor(seconds, [this](float t) { sprite->color.a = 1 - t; });
    ObjectPool::Instance()->ReleasePooledObject(Owner(), false);
}

}  // namespace vn
