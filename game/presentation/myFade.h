#pragma once
#include "platform/core/Component.h"
#include "platform/core/Events.h"
#include "platform/ui/Sprite.h"

namespace vn {

// A per-frame alpha fade of the picture on its object, by `speed` each frame.
class myFade : public Component {
  public:
    bool isFadeOut = false;
    bool isFadeIn = false;
    bool isFinishDestroy = false;
    bool fadechain = false;
    float red = 1, green = 1, blue = 1, alfa = 1;
    float speed = 0.01f;
    bool ismyFadeEnd = false;
    float addTime = 0;
    int timeout = 3;
    bool istimeoutFlg = false;
    EventList onCompleteFadeIn;
    EventList onCompleteFadeOut;

    void InitFade();

    void Start() override;
    void Update() override;

  protected:
    Ref<Sprite> picture_;
};

}  // namespace vn
