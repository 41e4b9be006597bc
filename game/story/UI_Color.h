#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TweenColor.h"

namespace vn {

// A full-screen tint that fades to a colour and back (a room going dark, a flash). While it changes
// its collider swallows taps.
class UI_Color : public Component {
  public:
    Ref<GameObject> obj;
    Color change_color{0, 0, 0, 1};
    Color origin_color{0, 0, 0, 0};
    Ref<Sprite> sprite;
    Ref<TweenColor> tween;
    Ref<Collider2D> col2d;

    // Whatever the scene left empty is taken from `obj`; the origin colour is the sprite's colour.
    void Init();
    Task ColorChange(float seconds);
    Task ColorReturn(float seconds);
    // For buttons bound in a scene, which pass the seconds as text ("0.5").
    Task BindColorChange(std::string seconds);
    Task BindColorReturn(std::string seconds);

    void Awake() override { Init(); }

  private:
    Task Run(Color from, Color to, float seconds);
};

}  // namespace vn
