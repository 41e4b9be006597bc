#pragma once
#include "game/questionnaire/QuestionnaireBase.h"

namespace vn {

// The game's questionnaire panel: the handlers its buttons are bound to.
class AppliQuestionnaire : public UIQuestionnaire::QuestionnaireBase {
  public:
    void OnAnswer() { NextPage(); }
    void OnNoAnswer() { Decline(); }
    void OnLaterAnswer() { Hide(); }
    void OnClose() { Hide(); }
    void OnTransmission();
};

}  // namespace vn
