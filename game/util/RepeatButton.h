#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace vn {

// Repeats a held button's press every `interval` seconds of real time, but only while the lock
// button exists and is hidden (the lock shows while the repeated action must wait).
class RepeatButton : public Component {
  public:
    Ref<GameObject> lock_button;
    float interval = 0.25f;
    Ref<Button> event_action;  // the object's own button when none is set
    bool mIsPressed = false;
    double mNextClick = 0;

    void Awake() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;
};

}  // namespace vn
