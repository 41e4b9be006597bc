/*
 * Restarts a set of sprite animations on a pooled object, and when the first in the list finishes,
 * runs the callback and releases the object.
 */
#include "game/presentation/AnimationCompleted2D.h"

#include "game/presentation/ObjectPool.h"

namespace vn {

void AnimationCompleted2D::Awake() {
    BaseObject::Awake();
    // Only the first animator is listened to, so it decides when the object is released, however
    // long the others run.
    if (!anima.empty() && anima.front())
        anima.front()->on_finished.AddListener([this] { AnimationCompleted(); });
}

void AnimationCompleted2D::StartUp(GameObject* parent, Vec3 position, std::function<void()> callback) {
    if (callback) AnimaEnd = std::move(callback);
    for (auto& a : anima) {
        if (!a) continue;
        a->Stop();
        a->Play();
    }
    if (parent && Owner()->Parent() != parent) {
        Owner()->SetParent(parent);
        SetLocalScale({1, 1, 1});
    }
    SetLocalPosition(position);
}

void AnimationCompleted2D::AnimationCompleted() {
    if (AnimaEnd) AnimaEnd();
    ObjectPool::Instance()->ReleasePooledObject(Owner(), true);
}

}  // namespace vn
