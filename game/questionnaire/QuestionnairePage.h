#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UiCodecs.h"

namespace vn::UIQuestionnaire {

class CheckBox;
class RadioButton;
class InputSpace;
class AnswerTypeBase;
class QuestionnaireBase;

// One page of the questionnaire: a fixed page of the panel (first, sending, closing) or a question
// page made from the template, showing one of its three answer areas.
class QuestionnairePage : public Component {
  public:
    enum class AnswerType {
        FirstPage = 0,
        CheckBox = 1,
        RadioButton = 2,
        InputSpace = 3,
        Transmission = 4,
        LastPage = 5
    };

    AnswerType type = AnswerType::CheckBox;
    Ref<Label> question_label;
    Ref<CheckBox> checkbox;
    Ref<RadioButton> radiobutton;
    Ref<InputSpace> input;
    Ref<TweenAlpha> alpha;  // optional: fades the page in when it is shown

    AnswerType Type() const { return type; }
    // The page's answer as the send joins it; empty for pages without an answer area.
    std::string Data() const;
    void IsActive(bool active);
    bool Active() const;

    void Init(QuestionnaireBase& parent, const std::string& tag, const std::string& question,
              const std::vector<std::string>& answers);

  private:
    AnswerTypeBase* Area() const;
};

inline std::span<const EnumName<QuestionnairePage::AnswerType>> Names(QuestionnairePage::AnswerType) {
    using T = QuestionnairePage::AnswerType;
    static constexpr std::array<EnumName<T>, 6> names{{{T::FirstPage, "FirstPage"},
                                                       {T::CheckBox, "CheckBox"},
                                                       {T::RadioButton, "RadioButton"},
                                                       {T::InputSpace, "InputSpace"},
                                                       {T::Transmission, "Transmission"},
                                                       {T::LastPage, "LastPage"}}};
    return names;
}

}  // namespace vn::UIQuestionnaire

namespace vn {

template <>
struct FieldCodec<UIQuestionnaire::QuestionnairePage::AnswerType>
    : NamedEnumCodec<UIQuestionnaire::QuestionnairePage::AnswerType> {};

}  // namespace vn
