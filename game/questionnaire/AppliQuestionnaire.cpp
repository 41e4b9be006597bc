/*
 * Starts the base's send coroutine as a task from a plain handler.
 */
#include "game/questionnaire/AppliQuestionnaire.h"

namespace vn {

void AppliQuestionnaire::OnTransmission() {
    StartTask(Transmission(), "AppliQuestionnaire.Transmission");
}

}  // namespace vn
