/*
 * Shows or hides an answer area by switching its whole object.
 */
#include "game/questionnaire/AnswerTypeBase.h"

#include "platform/core/GameObject.h"

namespace vn::UIQuestionnaire {

void AnswerTypeBase::IsActive(bool active) {
    Owner()->SetActive(active);
}

}  // namespace vn::UIQuestionnaire
