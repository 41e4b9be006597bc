#pragma once
#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// A list of scene callbacks another component can run (ObjectLiner's completion).
class AddEventDelegate : public Component {
  public:
    EventList _event;

    void StartEvent() { _event.Invoke(); }
};

}  // namespace vn
