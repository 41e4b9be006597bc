#pragma once
#include "platform/core/Component.h"
#include "platform/input/Camera.h"

namespace vn {

// A sparkle where the screen is pressed: the effect object moves there and replays its animation.
class TouchEffect : public Component {
  public:
    Ref<Camera> camera;
    Ref<GameObject> effect;

    void EffectParticle();

    void Update() override;
};

}  // namespace vn
