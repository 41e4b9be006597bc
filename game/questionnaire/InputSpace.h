#pragma once
#include "game/questionnaire/AnswerTypeBase.h"
#include "platform/core/Object.h"
#include "platform/ui/InputField.h"

namespace vn::UIQuestionnaire {

// A page with a free-text field: answered while the text is not empty.
class InputSpace : public AnswerTypeBase {
  public:
    Ref<InputField> input;

    void Init(QuestionnaireBase& questionnaire, const std::vector<std::string>& answers) override;
    void OnChenged(InputField& changed);

  private:
    bool wired_ = false;
};

}  // namespace vn::UIQuestionnaire
