/*
 * Plays the animator chosen by a state name and keeps two callbacks, one for the end and one for a
 * point in between. The StartUp overloads all lead to the one taking a state and two callbacks;
 * the others add a target or a position. The object goes back to the pool when AnimationCompleted
 * is called.
 */
#include "game/presentation/AnimatorCompleted2DToPool.h"

#include "game/presentation/ObjectPool.h"

namespace vn {

// Looks at direct children only. A child with the right name but no animator does not end the
// search.
SpriteAnimator* AnimatorCompleted2DToPool::StateAnimator(GameObject& object, const std::string& state,
                                                         SpriteAnimator* fallback) {
    for (GameObject* child : object.Children())
        if (child->Name() == state)
            if (auto* a = child->GetComponent<SpriteAnimator>()) return a;
    return fallback;
}

void AnimatorCompleted2DToPool::StartUp(Callback callback, Callback sub_callback) {
    StartUp(kDefaultState, std::move(callback), std::move(sub_callback));
}

void AnimatorCompleted2DToPool::StartUp(const std::string& state, Callback callback, Callback sub_callback) {
    AnimaEnd = std::move(callback);
    subevent = std::move(sub_callback);
    // With neither a matching child nor a default animator, nothing plays.
    if (SpriteAnimator* a = StateAnimator(*Owner(), state, anima.Get())) a->Play();
}

void AnimatorCompleted2DToPool::StartUp(const std::string& state, GameObject* target, Callback callback,
                                        Callback sub_callback) {
    targetinfo = target;
    StartUp(state, std::move(callback), std::move(sub_callback));
}

void AnimatorCompleted2DToPool::StartUp(GameObject* parent, Vec3 local_position, Callback callback,
                                        Callback sub_callback) {
    StartUp(std::move(callback), std::move(sub_callback));
    SetTransForm(parent, local_position);
}

void AnimatorCompleted2DToPool::StartUp(Vec3 world_position, Callback callback, Callback sub_callback) {
    StartUp(std::move(callback), std::move(sub_callback));
    SetPosition(world_position);
}

void AnimatorCompleted2DToPool::SubEventStart() {
    if (subevent) subevent();
}

void AnimatorCompleted2DToPool::AnimationCompleted() {
    // Runs before the release, while the object is still out of the pool.
    if (AnimaEnd) AnimaEnd();
    ObjectPool::Instance()->ReleasePooledObject(Owner(), true);
}

}  // namespace vn
