#pragma once
#include "platform/core/Component.h"

namespace vn {

// Dragging up or down scrolls the object's picture vertically, wrapping round.
class SpriteDrug : public Component {
  public:
    Vec3 screenPoint;
    Vec3 offset;
    Vec3 test;
    Vec2 test2;

    void OnPointerDown() override;
    void OnPointerDrag() override;
};

}  // namespace vn
