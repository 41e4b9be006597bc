#pragma once
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/ui/Sprite.h"

namespace vn {

// Rubbing the object fades a sprite (dirt) out; once the work is done the surface stops taking
// presses and `clear` is raised.
class Scrub : public Component {
  public:
    Ref<GameObject> scrub_obj;
    Ref<Sprite> scrub_sprite;
    float scrub_time = 1;
    float scrub_count = 0;
    float sensitivity = 0.005f;
    EventList clear;

    void OnPointerDrag() override;

  private:
    Task Check();
};

}  // namespace vn
