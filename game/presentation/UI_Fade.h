#pragma once
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

// The full-screen cover every scene move and story fade uses. While it covers the screen its
// collider sits over everything and swallows taps.
class UI_Fade : public Component {
  public:
    Ref<GameObject> obj;    // the cover sprite's object
    Ref<TweenAlpha> tween;  // its alpha tween
    Ref<Collider2D> col2d;  // its touch blocker, when it has one

    void Init();
    // Blocks taps at once, then tweens the cover from start to end over the seconds.
    Task FadeIn(float seconds, float start, float end);
    // The same tween; taps are let through again only once it has run.
    Task FadeOut(float seconds, float start, float end);

    bool Blocking() const { return col2d && col2d->Enabled(); }

    void Awake() override;

  private:
    Task Tween(float seconds, float start, float end);
};

}  // namespace vn
