#pragma once
#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// Turns pointer notifications into scene events: press, release, hold, exit and a double press.
class EventTriggerRelay : public Component {
  public:
    static constexpr double kDoublePressSeconds = 0.1;

    EventList On_Press;
    EventList On_Release;
    EventList On_Hold;
    EventList On_Exit;
    EventList On_DubClick;
    bool state_flg = false;
    bool dubclick_flg = false;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerOver() override;
    void OnPointerExit() override;

  private:
    Task ClearDoublePress();
};

}  // namespace vn
