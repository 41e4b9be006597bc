#include "game/engine/GameOverPanel.h"

#include "game/engine/SpriteArt.h"

namespace vn {

Task GameOverPanel::GameOverShow() {
    if (GameObject* o = obj.Get()) o->SetActive(true);
    float seconds = 0;
    if (TweenAlpha* fade = title.Get()) {
        seconds = fade->duration;
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    co_await WaitSeconds(seconds + 1.0);
    if (GameObject* frame = btn_frame.Get()) frame->SetActive(true);
}

void GameOverPanel::ChangeBtn(const std::string& choice) {
    if (choice != "yes" && choice != "no") return;
    const bool yes = choice == "yes";
    if (Sprite* s = btn_yes.Get()) SetSpriteName(*s, yes ? "btn_overyes_01" : "btn_overyes_02");
    if (Sprite* s = btn_no.Get()) SetSpriteName(*s, yes ? "btn_overno_02" : "btn_overno_01");
}

}  // namespace vn
