#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace vn {

// Scrolls its sprite's texture one step each time its owner calls Run.
class TextureOffset : public Component {
  public:
    Vec2 speed;  // units per 100 seconds
    Vec2 init_speed;
    float offset_x = 0;
    float offset_y = 0;

    void Run();
    void SetSpeed(float x, float y) { speed = {x, y}; }
    void InitSpeed() { speed = init_speed; }

    void Start() override;

  protected:
    Ref<Sprite> sprite_;
};

}  // namespace vn
