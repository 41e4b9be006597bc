#pragma once
#include "platform/core/Component.h"

namespace vn {

// A button that opens the questionnaire and hides itself.
class Test : public Component {
  public:
    Ref<GameObject> answer;  // the questionnaire's object

    void OnAnswer();
};

}  // namespace vn
