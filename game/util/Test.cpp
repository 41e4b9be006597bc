/*
 * Activates the questionnaire, then deactivates its own object; answer must be set beforehand.
 */
#include "game/util/Test.h"

#include "game/questionnaire/QuestionnaireBase.h"
#include "platform/core/GameObject.h"

namespace vn {

void Test::OnAnswer() {
    answer->IsActive(true);
    Owner()->SetActive(false);
}

}  // namespace vn
