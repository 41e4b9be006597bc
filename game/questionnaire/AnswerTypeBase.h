#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace vn::UIQuestionnaire {

class QuestionnaireBase;

// The answer area of a question page: check boxes, radio buttons or a text field. It tells the
// questionnaire when its answer changes, so the next or send button can follow.
class AnswerTypeBase : public Component {
  public:
    std::string Data;

    void IsActive(bool active);
    virtual void Init(QuestionnaireBase& questionnaire, const std::vector<std::string>& answers) = 0;

  protected:
    QuestionnaireBase* questionnaire_ = nullptr;
};

}  // namespace vn::UIQuestionnaire
