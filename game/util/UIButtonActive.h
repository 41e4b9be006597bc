#pragma once
#include "platform/core/Component.h"

namespace vn {

// Shows or hides a button object from a scene event.
class UIButtonActive : public Component {
  public:
    void Active(GameObject* button);
    void InActive(GameObject* button);
};

}  // namespace vn
