#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/SpriteAnimator.h"

namespace vn {

// Starts an animation state by itself when its object starts.
class AnimatorAutoLayer : public Component {
  public:
    Ref<SpriteAnimator> animator;
    bool auto_ = true;
    std::string state;

    void Start() override;
};

}  // namespace vn
