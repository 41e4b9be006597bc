/*
 * Shows or hides the given button object; hiding plays a sound first, even for null.
 */
#include "game/util/UIButtonActive.h"

#include "game/util/PlaySe.h"

namespace vn {

void UIButtonActive::Active(GameObject* button) {
    if (button) button->SetActive(true);
}

void UIButtonActive::InActive(GameObject* button) {
    PlaySe("ボタン");
    if (button) button->SetActive(false);
}

}  // namespace vn
