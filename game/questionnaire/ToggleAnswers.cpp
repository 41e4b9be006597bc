/*
 * Both record the change before searching Data, so the search sees it; a check box can switch the
 * next button off again, a radio button only on.
 */
#include "game/questionnaire/CheckBox.h"
#include "game/questionnaire/QuestionnaireBase.h"
#include "game/questionnaire/RadioButton.h"

namespace vn::UIQuestionnaire {

void CheckBox::OnCheckBox(Toggle& selected) {
    Record(selected);
    if (questionnaire_) questionnaire_->NextButtonActive(Data.find('1') != std::string::npos);
}

void RadioButton::OnRadioButton(Toggle& selected) {
    Record(selected);
    if (questionnaire_ && Data.find('1') != std::string::npos) questionnaire_->NextButtonActive(true);
}

}  // namespace vn::UIQuestionnaire
