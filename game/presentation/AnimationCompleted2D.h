#pragma once
#include <functional>
#include <vector>

#include "game/presentation/BaseObject.h"
#include "platform/ui/SpriteAnimator.h"

namespace vn {

// Plays its sprite animations once and returns to the pool when the first one ends.
class AnimationCompleted2D : public BaseObject {
  public:
    std::vector<Ref<SpriteAnimator>> anima;
    std::function<void()> AnimaEnd;

    void StartUp(GameObject* parent, Vec3 position, std::function<void()> callback = {});
    void AnimationCompleted();

    void Awake() override;
};

}  // namespace vn
