#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vn {

// Snaps a dropped object onto the magnet's place.
class DragMagnet : public Component {
  public:
    std::vector<Ref<GameObject>> targets;

    void OnMagnet(const std::string& name);
};

}  // namespace vn
