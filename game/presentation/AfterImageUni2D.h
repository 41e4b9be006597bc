#pragma once
#include "game/presentation/BaseObject.h"
#include "platform/ui/Sprite.h"

namespace vn {

// An after-image that fades out and returns to the pool.
class AfterImageUni2D : public BaseObject {
  public:
    Ref<Sprite> sprite;

    Sprite* AfterImage() const { return sprite.Get(); }
    void StartUp(Vec3 position, float seconds, GameObject* parent);

  private:
    Task FadeTask(float seconds);
};

}  // namespace vn
