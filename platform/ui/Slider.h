#pragma once
#include "platform/ui/Widget.h"

namespace vn {

// A progress bar: the rect in its colour, filled from the left to `value` (0..1) in `fill_color`.
class Slider : public Widget {
  public:
    float value = 0;
    Color fill_color{0.18f, 0.55f, 0.36f, 1};

    void SetValue(float v) { value = v < 0 ? 0 : v > 1 ? 1 : v; }

    void Draw(RenderBackend& backend, const DrawState& state) override;
};

}  // namespace vn
