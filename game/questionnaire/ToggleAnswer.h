#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/questionnaire/AnswerTypeBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace vn {
class Toggle;
}

namespace vn::UIQuestionnaire {

// What check boxes and radio buttons share: one toggle per answer (the toggles below this object, in
// order, each labelled by `answer_labels`), and the record of the toggles touched, in the order they
// were first touched, as "1" (on) or "0" (off).
class ToggleAnswer : public AnswerTypeBase {
  public:
    std::vector<Ref<Label>> answer_labels;
    std::vector<std::pair<std::string, std::string>> datas;  // toggle name → "1" / "0"

    void Init(QuestionnaireBase& questionnaire, const std::vector<std::string>& answers) override;

  protected:
    virtual void Changed(Toggle& toggle) { Record(toggle); }
    // Records the toggle and rebuilds Data.
    void Record(const Toggle& toggle);

  private:
    bool wired_ = false;
};

}  // namespace vn::UIQuestionnaire
