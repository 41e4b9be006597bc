#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace vn {

// ToggleRotation with an animated turn; the target takes no presses while it turns.
class ToggleRotation_Anime : public Component {
  public:
    std::int32_t roll_state = 0;
    std::int32_t pre_roll_state = 0;
    Ref<GameObject> target_object;  // carries a rotation tween and a collider
    std::vector<Vec3> change_rotation;

    void Change_Rotation();

  private:
    Task Turn(Vec3 from, Vec3 to);
};

}  // namespace vn
