#pragma once
#include "platform/core/Component.h"

namespace vn {

// Turns its object about z as the pointer circles the axis object (a child shown while turning).
class DragRotationObject : public Component {
  public:
    Ref<GameObject> dummy;
    Vec3 dummy_point;
    Vec3 dummy_offset;
    Ref<GameObject> axis;
    float axis_radius = 0.5f;
    Vec3 axis_offset;
    bool on_screen = false;
    bool on_area = false;

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnDestroy() override { DestroyMarker(); }

  private:
    void Reset();
    void DestroyMarker();
    Task DragStep();
};

}  // namespace vn
