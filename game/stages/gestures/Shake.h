#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// Counts shakes of the device (a swing past +sensitivity, then one past -sensitivity) and raises
// its event once enough were seen. On a desktop, pressing and releasing S is one shake.
class Shake : public Component {
  public:
    float katamuki_x = 0;
    float katamuki_y = 0;
    std::int32_t shake_cnt = 0;
    bool shake_check = false;
    bool shake_clear = false;
    float sensitivity = 0.5f;
    std::int32_t shake_max = 3;
    EventList shake_event;

    void Update() override;
};

}  // namespace vn
