#pragma once
#include "platform/core/Events.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace vn {

// A check box or, with a group, a radio button: a tap on the object's Button flips `value`. Toggles
// of one group under the same parent are exclusive, and a tap on the one that is on leaves it on.
// `checkmark` (optional) is shown while the toggle is on. on_change fires on every change, from a
// tap or from Set.
class Toggle : public Component {
  public:
    bool value = false;
    int group = 0;  // 0: an independent check box
    Ref<GameObject> checkmark;
    EventList on_change;

    void Set(bool on);
    void Tap();

    void Start() override;

  private:
    void ShowCheckmark();
    bool wired_ = false;
};

}  // namespace vn
