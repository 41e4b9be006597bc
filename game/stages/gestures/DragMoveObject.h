#pragma once
#include "platform/core/Component.h"

namespace vn {

// The object follows the pointer that pressed it, optionally kept inside a box of local coordinates.
class DragMoveObject : public Component {
  public:
    bool limit_on = false;
    bool pause_flg = false;
    Vec3 limit_min;
    Vec3 limit_max;
    Vec3 screen_point;
    Vec3 offset;

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
};

}  // namespace vn
