#pragma once
#include "platform/core/Component.h"

namespace vn {

// The tracking-consent step of the start-up. Android asks nothing, so it completes as soon as it is
// added and remembers that it ran ("OPTIN" = 9).
class AppTracking : public Component {
  public:
    bool idfaComplete = false;

    void Awake() override { Check(); }
    void Check();
};

}  // namespace vn
