/*
 * Runs the introduction scene: SceneStart uncovers the screen, brings in the toolbar and shows the
 * opening text, then sets clear_flg. From then on BackBtnAction starts the move to Stage01; before
 * that, a back press gets only the base class's handling.
 */
#include "game/stages/Manager00.h"

#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/ItemManager.h"
#include "game/engine/UIManager.h"
#include "game/presentation/UI_Fade.h"

namespace vn {

Task Manager00::SceneStart() {
    ads_limiter = true;
    ToolbarView* tool = Tool();
    // The top bar is hidden before the base start is awaited, so it is gone while that runs.
    if (tool) Activate(tool->top, false);
    co_await GameManager::SceneStart();
    if (ui)
        if (UI_Fade* fade = ui->fade.Get()) co_await fade->FadeOut(2, 1, 0);
    // Buttons stay limited from here until the one-second wait below is over.
    if (btn) btn->AllBtnLimiter(true);
    // The toolbar is fetched anew because other code may have run during the waits since the first
    // lookup.
    if ((tool = Tool())) {
        Activate(tool->bottom, true);
        if (GameObject* bottom = tool->bottom.Get())
            if (auto* fade = bottom->GetComponent<UI_Fade>())
                fade->StartTask(fade->FadeIn(1, 0, 1), "UI_Fade.FadeIn");
    }
    co_await WaitSeconds(1);
    if (btn) btn->AllBtnLimiter(false);
    ScreenActive(true);
    UpscreenShow("TextUp", UpscreenMode::Upscreen);
    TextShow("Intro", 0);
    // The back press that closes the introduction is the one that leaves for stage 1.
    clear_flg = true;
}

void Manager00::StageUpdate() {
    GameManager::StageUpdate();
}

void Manager00::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    GameManager::Gimmic(obj3d, obj2d);
}

void Manager00::TapBtnAction() {
    GameManager::TapBtnAction();
}

void Manager00::BackBtnAction() {
    GameManager::BackBtnAction();
    if (!clear_flg) return;
    EventMode(true);
    // Without a fade cover the task stays empty and is handed to SceneMove like that; it is moved
    // because SceneMove takes it over.
    Task fade;
    if (ui)
        if (UI_Fade* cover = ui->fade.Get()) fade = cover->FadeIn(2, 0, 1);
    StartTask(SceneMove("Stage01", std::move(fade)), "GameEngine.SceneMove");
}

void Manager00::LocationEvent(int screen_num) {
    GameManager::LocationEvent(screen_num);
}

void Manager00::GetTest() {
    Activate(dummy, false);
    ItemGet("item_dummy_01", true);
    UpscreenClose();
    UpscreenShow("item_dummy_01", UpscreenMode::Item);
    TextShow("Common", 4);
}

void Manager00::UseTest() {
    // This is a substring search, so a longer name containing "item_dummy_01" would match as well.
    if (item && item->ItemState().find("item_dummy_01") != std::string::npos) {
        ItemUse("item_dummy_01");
        UpscreenShow("item_dummy_01", UpscreenMode::Upscreen);
        TextShow("Common", 6);
    } else {
        UpscreenShow("TextUp", UpscreenMode::Upscreen);
        TextShow("Common", 0);
    }
}

void Manager00::InputAction01(int) {}
void Manager00::InputClear01() {}
void Manager00::InputFaild01() {}

void Manager00::ClearTest() {
    StartTask(StageClear(), "GameManager.StageClear");
}

}  // namespace vn
