/*
 * Follows a text field and reports to the questionnaire whether it holds an answer.
 */
#include "game/questionnaire/InputSpace.h"

#include <algorithm>

#include "game/questionnaire/QuestionnaireBase.h"

namespace vn::UIQuestionnaire {

void InputSpace::Init(QuestionnaireBase& questionnaire, const std::vector<std::string>&) {
    questionnaire_ = &questionnaire;
    // A repeated Init only swaps the questionnaire; a second listener would handle each change
    // twice.
    if (wired_) return;
    wired_ = true;
    InputField* field = input.Get();
    field->on_change.AddListener([this, field] { OnChenged(*field); });
}

void InputSpace::OnChenged(InputField& changed) {
    Data = changed.text;
    // Line breaks are dropped, so text of nothing else counts as empty.
    std::erase(Data, '\n');
    std::erase(Data, '\r');
    if (questionnaire_) questionnaire_->NextButtonActive(!Data.empty());
}

}  // namespace vn::UIQuestionnaire
