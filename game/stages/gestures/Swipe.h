#pragma once
#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// One of four direction events for a press that moved far enough, judged at release or exit.
class Swipe : public Component {
  public:
    Vec3 start_pos;
    Vec3 end_pos;
    Vec3 direction;
    float threshold = 2;
    // Set until a press comes in, so a mouse that merely passes over and leaves judges nothing.
    bool limiter = true;
    EventList swipe_up;
    EventList swipe_down;
    EventList swipe_left;
    EventList swipe_right;

    void Reset();

    void OnPointerDown() override;
    void OnPointerUp() override { Finish(); }
    void OnPointerExit() override { Finish(); }

  private:
    void Finish();
    void Evaluate();
};

}  // namespace vn
