#pragma once
#include "platform/core/Component.h"

namespace vn {

// A zoom value in -1..1 from how far two fingers spread or close since they touched down.
class Pinch : public Component {
  public:
    Ref<GameObject> pinch_target;
    float backdist = 0;
    float newdist = 0;
    float zoom_speed = 500;
    float zoom_value = 0;

    void Update() override;
};

}  // namespace vn
