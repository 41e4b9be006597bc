#pragma once
#include "game/questionnaire/ToggleAnswer.h"

namespace vn::UIQuestionnaire {

// A page of check boxes: answered while any box is on.
class CheckBox : public ToggleAnswer {
  public:
    void OnCheckBox(Toggle& selected);

  protected:
    void Changed(Toggle& toggle) override { OnCheckBox(toggle); }
};

}  // namespace vn::UIQuestionnaire
