/*
 * Makes the questionnaire components known to the component registry by text name, with the fields
 * and methods that can be reached by name.
 */
#include "game/questionnaire/RegisterQuestionnaire.h"

#include "game/questionnaire/AppliQuestionnaire.h"
#include "game/questionnaire/CheckBox.h"
#include "game/questionnaire/InputSpace.h"
#include "game/questionnaire/QuestionnairePage.h"
#include "game/questionnaire/RadioButton.h"
#include "game/questionnaire/ToggleAnswer.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterQuestionnaireComponents() {
    using namespace UIQuestionnaire;
    auto& r = ComponentRegistry::Instance();
    r.Register<ToggleAnswer>("ToggleAnswer").Field("answer_labels", &ToggleAnswer::answer_labels);
    // CheckBox and RadioButton add no fields of their own; Inherits gives them answer_labels from
    // ToggleAnswer, registered just before.
    r.Register<CheckBox>("CheckBox").Inherits<ToggleAnswer>();
    r.Register<RadioButton>("RadioButton").Inherits<ToggleAnswer>();
    // Required because Init adds its listener to the field without a null test.
    r.Register<InputSpace>("InputSpace").Field("input", &InputSpace::input, FieldUse::Required);
    // None is required: the page tests its label, tween and answer areas before use, and a fixed
    // page needs no answer area.
    r.Register<QuestionnairePage>("QuestionnairePage")
        .Field("type", &QuestionnairePage::type)
        .Field("question_label", &QuestionnairePage::question_label)
        .Field("checkbox", &QuestionnairePage::checkbox)
        .Field("radiobutton", &QuestionnairePage::radiobutton)
        .Field("input", &QuestionnairePage::input)
        .Field("alpha", &QuestionnairePage::alpha);
    // The panel, page_template and page_container must be set, as the code uses them without a
    // null test; the opener, buttons and wording labels may be missing. Running state such as
    // page_list is not registered, because the component builds it itself.
    r.Register<QuestionnaireBase>("QuestionnaireBase")
        .Field("fixed_page", &QuestionnaireBase::fixed_page)
        .Field("title_label", &QuestionnaireBase::title_label, FieldUse::Required)
        .Field("subtitle_label", &QuestionnaireBase::subtitle_label)
        .Field("wording_label", &QuestionnaireBase::wording_label)
        .Field("buttons", &QuestionnaireBase::buttons)
        .Field("page_template", &QuestionnaireBase::page_template, FieldUse::Required)
        .Field("panel", &QuestionnaireBase::panel, FieldUse::Required)
        .Field("page_container", &QuestionnaireBase::page_container, FieldUse::Required)
        .Field("opener", &QuestionnaireBase::opener)
        .Field("opener_needs", &QuestionnaireBase::opener_needs)
        .Field("send_failed_title", &QuestionnaireBase::send_failed_title)
        .Field("send_failed_wording", &QuestionnaireBase::send_failed_wording)
        .Method("OnPageButton", &QuestionnaireBase::OnPageButton);
    // Adds only handlers. They wrap protected methods of the base, which could not be named here
    // directly.
    r.Register<AppliQuestionnaire>("AppliQuestionnaire")
        .Inherits<QuestionnaireBase>()
        .Method("OnAnswer", &AppliQuestionnaire::OnAnswer)
        .Method("OnNoAnswer", &AppliQuestionnaire::OnNoAnswer)
        .Method("OnLaterAnswer", &AppliQuestionnaire::OnLaterAnswer)
        .Method("OnClose", &AppliQuestionnaire::OnClose)
        .Method("OnTransmission", &AppliQuestionnaire::OnTransmission);
}

}  // namespace vn
