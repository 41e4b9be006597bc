/*
 * Plays the animator found for the configured state at start, falling back to the assigned one,
 * unless auto_ is off.
 */
#include "game/presentation/AnimatorAutoLayer.h"

#include "game/presentation/AnimatorCompleted2DToPool.h"

namespace vn {

void AnimatorAutoLayer::Start() {
    if (!auto_) return;
    if (SpriteAnimator* a = AnimatorCompleted2DToPool::StateAnimator(*Owner(), state, animator.Get()))
        a->Play();
}

}  // namespace vn
