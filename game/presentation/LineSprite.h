#pragma once
#include <vector>

#include "platform/ui/Sprite.h"

namespace vn {

// A straight two-point line drawn as a thin sprite: the engine has no line renderer, so the sprite's
// object is placed on the midpoint, turned along the line and stretched to its length.
class LineSprite : public Sprite {
  public:
    std::vector<Vec3> points{{}, {}};  // the two ends, world positions
    float start_width = 4;
    float end_width = 4;

    void SetPoint(int index, Vec3 world);
    void SetWidth(float start, float end);
    void Apply();

    void Awake() override { Apply(); }
};

}  // namespace vn
