#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace vn {

// Keeps a scene object at a fixed distance from the top or bottom edge of the screen, clear of the
// banner: 100 px, or WebDpiRatio × 50 on denser screens, plus the settings key "ToolPos".
class BannerAnchor : public Component {
  public:
    enum class Type { Sprite2D = 0, Widget = 1 };
    enum class Point { TopCenter = 0, BottomCenter = 1 };

    Type type = Type::Sprite2D;
    Point point = Point::BottomCenter;
    bool timing = false;  // false: every frame; true: once
    Ref<GameObject> main_camera;
    Ref<GameObject> ui_camera;
    Vec3 banner_point;

    // The distance from the edge for a density ratio and the "ToolPos" offset.
    static float Offset(float web_dpi_ratio, int tool_pos);

    void Start() override;
    void LateUpdate() override;
    void Reposition();
};

}  // namespace vn
