#pragma once
#include "game/engine/SceneFade.h"
#include "game/presentation/UI_Fade.h"
#include "platform/core/Object.h"

namespace vn {

// The presentation layer's fade panel behind the scene controllers' fade port.
class UiFadeCover : public SceneFade {
  public:
    Ref<UI_Fade> fade;  // none: the fade panel on this object

    void Init() override;
    Task FadeIn(float seconds, float start, float end) override;
    Task FadeOut(float seconds, float start, float end) override;

  private:
    UI_Fade* Panel() const;
};

}  // namespace vn
