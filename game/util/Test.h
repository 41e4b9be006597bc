#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace vn {

namespace UIQuestionnaire {
class QuestionnaireBase;
}

// A button that opens the questionnaire and hides itself.
class Test : public Component {
  public:
    Ref<UIQuestionnaire::QuestionnaireBase> answer;

    void OnAnswer();
};

}  // namespace vn
