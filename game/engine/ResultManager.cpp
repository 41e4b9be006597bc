#include "game/engine/ResultManager.h"

#include "game/engine/Activate.h"
#include "game/engine/GameSound.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/UIManager.h"
#include "platform/core/Log.h"

namespace vn {

void ResultManager::Awake() {
    // No call to the base: the result keeps the number of the stage just cleared.
    ui->InitUI();
    if (screen) screen->InitScreen();  // the result has no rooms of its own
}

Task ResultManager::SceneStart() {
    ui->InitUI();
    co_await WaitSeconds(1);
    GameSound::PlayBGM("ed3");
    if (UI_Fade* fade = ui->fade.Get()) co_await fade->FadeOut(2, 1, 0);
    co_await WaitSeconds(1);
    Activate(result, true);
}

void ResultManager::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    if (GameObject* hit = obj3d ? obj3d : obj2d) (void)hit->Name();
}

void ResultManager::ResultClose() {
    // The panel hides at once, but a second tap in the same frame must not start a second way back.
    if (closing_) return;
    closing_ = true;
    StartTask(GoTitle(), "ResultManager.GoTitle");
}

void ResultManager::BtnSelect() {
    Log::Info("BtnSelect");
}

Task ResultManager::GoTitle() {
    Activate(result, false);
    GameSound::StopFadeBGM(0.5);
    GameSound::PlaySE("btn_title");
    co_await WaitSeconds(1);
    for (std::size_t i = 0; i < result_star.size() && i < 2; ++i) Activate(result_star[i], true);
    co_await WaitSeconds(2);
    co_await SceneMove("Title", FadeTask(3));
}

}  // namespace vn
