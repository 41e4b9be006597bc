#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TransformTween.h"

namespace vn {

// The station map that slides in from the side. Whether it is out is told by the arrow: mirrored
// while the map is out.
class UI_Map : public Component {
  public:
    Ref<GameObject> obj;  // the sliding map, with a position tween
    Ref<GameObject> map_base;
    Ref<GameObject> btn_map;  // with a touch collider
    Ref<Sprite> btn_arrow;
    Ref<GameObject> move_btns;
    Vec3 show_pos{-416, 0, 0};
    Vec3 hide_pos{-6, 0, 0};

    // Slides the map out, or back when it is out.
    void MapChange();
    // The map button takes no taps while the map slides.
    void MapSlide(bool out);
    // Puts the map out or back at once.
    void MapToggle(bool out);
    bool IsOut() const;

  private:
    TweenPosition* Tween() const;
    void SetTappable(bool on);
    // Arrow, base and tween for the side the map goes to.
    TweenPosition* Aim(bool out);
    Task Unlock();
};

}  // namespace vn
