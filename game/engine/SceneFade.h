#pragma once
#include "platform/core/Component.h"
#include "platform/task/Task.h"

namespace vn {

// The cover a scene fades under when it starts and when it is left. Scene controllers only talk to
// this port, so the presentation layer's fade panel can stand behind it.
class SceneFade : public Component {
  public:
    // Stage-start set-up: the cover shows the tween's start alpha and is active.
    virtual void Init() = 0;
    // Covers: taps are blocked from the first frame on.
    virtual Task FadeIn(float seconds, float start, float end) = 0;
    // Uncovers: taps go through again once it has ended.
    virtual Task FadeOut(float seconds, float start, float end) = 0;
};

}  // namespace vn
