#pragma once
#include "game/presentation/LineSprite.h"
#include "platform/core/Component.h"

namespace vn {

// A line that grows from a start point toward an end point, a fixed step each frame.
class LineAnimation : public Component {
  public:
    // The line's width: 0.1 of a world unit, and a unit is 100 of our pixels.
    static constexpr float kLineWidth = 0.1f * 100.f;

    Ref<LineSprite> line;
    Ref<GameObject> start_point;
    Ref<GameObject> end_point;
    float duration = 1;
    float count = 0;
    float how_long = 0;

    void Start() override;
    void Update() override;
};

}  // namespace vn
