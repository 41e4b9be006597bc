#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace vn {

// Steps an object through a list of angles, round and round.
class ToggleRotation : public Component {
  public:
    std::int32_t roll_state = 0;
    Ref<GameObject> target_object;  // none: this object
    std::vector<Vec3> change_rotation;

    void Change_Rotation();
};

}  // namespace vn
