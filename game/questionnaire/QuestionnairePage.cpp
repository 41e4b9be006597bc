/*
 * Shows one page and hands out its answer. Init turns the line's tag into a type, and Area maps
 * the type to the matching answer component. Data goes through Area, so a page without one gives
 * an empty string.
 */
#include "game/questionnaire/QuestionnairePage.h"

#include "game/questionnaire/CheckBox.h"
#include "game/questionnaire/InputSpace.h"
#include "game/questionnaire/QuestionnaireDefinition.h"
#include "game/questionnaire/RadioButton.h"
#include "platform/core/GameObject.h"

namespace vn::UIQuestionnaire {

AnswerTypeBase* QuestionnairePage::Area() const {
    switch (type) {
        case AnswerType::CheckBox:
            return checkbox.Get();
        case AnswerType::RadioButton:
            return radiobutton.Get();
        case AnswerType::InputSpace:
            return input.Get();
        default:
            return nullptr;
    }
}

std::string QuestionnairePage::Data() const {
    const AnswerTypeBase* area = Area();
    return area ? area->Data : std::string();
}

void QuestionnairePage::IsActive(bool active) {
    Owner()->SetActive(active);
    // The tween starts over on every showing, so the page fades in each time.
    if (active && alpha) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
}

bool QuestionnairePage::Active() const {
    return Owner()->ActiveSelf();
}

void QuestionnairePage::Init(QuestionnaireBase& parent, const std::string& tag, const std::string& question,
                             const std::vector<std::string>& answers) {
    // Tests the type the page had before this call, so it must come before the tag sets a new one.
    if (type != AnswerType::FirstPage && type != AnswerType::Transmission && type != AnswerType::LastPage &&
        question_label)
        question_label->SetText(question);
    // Any tag other than the two tested makes a free-text page.
    if (tag == kCheckBoxTag)
        type = AnswerType::CheckBox;
    else if (tag == kRadioButtonTag)
        type = AnswerType::RadioButton;
    else
        type = AnswerType::InputSpace;
    // The template may carry all three areas, so all are hidden first; the chosen one is then
    // filled before it is shown.
    for (AnswerTypeBase* area :
         {static_cast<AnswerTypeBase*>(checkbox.Get()), static_cast<AnswerTypeBase*>(radiobutton.Get()),
          static_cast<AnswerTypeBase*>(input.Get())})
        if (area) area->IsActive(false);
    if (AnswerTypeBase* area = Area()) {
        area->Init(parent, answers);
        area->IsActive(true);
    }
}

}  // namespace vn::UIQuestionnaire
