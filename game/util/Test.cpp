#include "game/util/Test.h"

namespace vn {

void Test::OnAnswer() {
    if (answer) answer->SetActive(true);
    Owner()->SetActive(false);
}

}  // namespace vn
