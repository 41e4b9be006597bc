#pragma once
#include "platform/core/Component.h"

namespace vn {

class ScrollView;

// Passes the drags its object receives (a button inside a list takes the press) on to the nearest
// ScrollView above it, so the list still scrolls under the finger.
class DragScrollView : public Component {
  public:
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

  private:
    ScrollView* View() const;
};

}  // namespace vn
