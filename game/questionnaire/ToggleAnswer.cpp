/*
 * Fits a question's answers onto the toggles below this object and keeps a comma-joined string of
 * the touched ones. Init matches toggles, labels and answers by index and hooks each toggle's
 * change event, which runs through Changed into Record.
 */
#include "game/questionnaire/ToggleAnswer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Toggle.h"

namespace vn::UIQuestionnaire {

void ToggleAnswer::Init(QuestionnaireBase& questionnaire, const std::vector<std::string>& answers) {
    questionnaire_ = &questionnaire;
    const std::vector<Toggle*> toggles = Owner()->GetComponentsInChildren<Toggle>(true);
    if (answers.size() > std::min(toggles.size(), answer_labels.size()))
        Log::Warn("questionnaire: " + std::to_string(answers.size()) + " answers for " +
                  std::to_string(std::min(toggles.size(), answer_labels.size())) + " places on " +
                  Owner()->Name() + "; the rest are left out");
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // An answer needs both a toggle and a label slot: three answers on five toggles with two
        // slots leave toggles 0 and 1 active.
        const bool used = i < answers.size() && i < answer_labels.size();
        toggles[i]->Owner()->SetActive(used);
        if (used && answer_labels[i]) answer_labels[i]->SetText(answers[i]);
        // Listeners go on in the first Init only, since a second set would call Changed twice per
        // change.
        if (!wired_) {
            Toggle* toggle = toggles[i];
            toggle->on_change.AddListener([this, toggle] { Changed(*toggle); });
        }
    }
    wired_ = true;
}

void ToggleAnswer::Record(const Toggle& toggle) {
    const std::string name = toggle.Owner()->Name();
    const std::string value = toggle.value ? "1" : "0";
    auto known =
        std::find_if(datas.begin(), datas.end(), [&](const auto& entry) { return entry.first == name; });
    if (known != datas.end())
        known->second = value;
    else
        datas.emplace_back(name, value);
    Data.clear();
    for (std::size_t i = 0; i < datas.size(); ++i) Data += (i ? "," : "") + datas[i].second;
}

}  // namespace vn::UIQuestionnaire
