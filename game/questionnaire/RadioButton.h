#pragma once
#include "game/questionnaire/ToggleAnswer.h"

namespace vn::UIQuestionnaire {

// A page of radio buttons: answered once one is chosen (one stays chosen from then on).
class RadioButton : public ToggleAnswer {
  public:
    void OnRadioButton(Toggle& selected);

  protected:
    void Changed(Toggle& toggle) override { OnRadioButton(toggle); }
};

}  // namespace vn::UIQuestionnaire
