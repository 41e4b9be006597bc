/*
 * Restarts the title's tween and brings in the buttons after it, while ChangeBtn swaps both button
 * sprites as a pair and ignores unknown words.
 */
#include "game/engine/GameOverPanel.h"

#include "game/engine/SpriteArt.h"

namespace vn {

Task GameOverPanel::GameOverShow() {
    obj->SetActive(true);
    const float seconds = title->duration;
    title->ResetToBeginning();
    title->PlayForward();
    // A title of 0.5 seconds delays the buttons by 1.5.
    co_await WaitSeconds(seconds + 1.0);
    btn_frame->SetActive(true);
}

void GameOverPanel::ChangeBtn(const std::string& choice) {
    if (choice != "yes" && choice != "no") return;
    const bool yes = choice == "yes";
    SetSpriteName(*btn_yes, yes ? "btn_overyes_01" : "btn_overyes_02");
    SetSpriteName(*btn_no, yes ? "btn_overno_02" : "btn_overno_01");
}

}  // namespace vn
