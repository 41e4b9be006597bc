#include "game/engine/BtnManager.h"

#include <cctype>

#include "game/engine/GameManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/UIManager.h"
#include "platform/core/Log.h"

namespace vn {

namespace {

// The box number is written into the box object's name ("ItemBox2"); -1 when it has no digits.
int DigitsOf(const std::string& name) {
    std::string digits;
    for (char c : name)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.empty() || digits.size() > 9) return -1;
    return std::stoi(digits);
}

}  // namespace

GameManager* BtnManager::Game() const {
    GameManager* g = game.Get();
    if (!g) Log::Error("BtnManager: no game controller set on " + Owner()->Path());
    return g;
}

Task BtnManager::Hold(bool& limiter, float seconds) {
    limiter = true;
    co_await WaitSeconds(seconds);
    // A scene move holds every limiter until its scene ends; a press just before it must not undo that.
    if (!all_held_) limiter = false;
}

Task BtnManager::TopButtonLimiter(float seconds) {
    co_await Hold(top_limiter, seconds);
}

Task BtnManager::BottomButtonLimiter(float seconds) {
    co_await Hold(bottom_limiter, seconds);
}

Task BtnManager::SystemButtonLimiter(float seconds) {
    co_await Hold(system_limiter, seconds);
}

void BtnManager::AllBtnLimiter(bool state) {
    all_held_ = state;
    top_limiter = bottom_limiter = system_limiter = item_limiter = state;
}

void BtnManager::Move(const char* where) {
    GameSound::StopSE("btn_move");
    GameSound::PlaySE("btn_move");
    if (bottom_limiter) return;
    if (GameManager* g = Game()) g->LocationMove(where);
    StartTask(BottomButtonLimiter(kLimiterSeconds), "BtnManager.BottomButtonLimiter");
}

void BtnManager::BtnMoveLeft() {
    Move("left");
}

void BtnManager::BtnMoveRight() {
    Move("right");
}

void BtnManager::BtnMoveCenter() {
    Move("center");
}

void BtnManager::BtnTap() {
    GameSound::PlaySE("btn_tap");
    if (bottom_limiter) return;
    if (GameManager* g = Game()) {
        g->TextChange();
        g->TapBtnAction();
    }
    StartTask(BottomButtonLimiter(kLimiterSeconds), "BtnManager.BottomButtonLimiter");
}

void BtnManager::BtnBack() {
    GameSound::PlaySE("btn_close");
    if (bottom_limiter) return;
    if (GameManager* g = Game()) {
        g->UpscreenBack();
        g->BackBtnAction();
    }
    StartTask(BottomButtonLimiter(kLimiterSeconds), "BtnManager.BottomButtonLimiter");
}

void BtnManager::BtnClose() {
    GameSound::PlaySE("btn_close");
    if (bottom_limiter) return;
    if (GameManager* g = Game()) g->BackBtnAction();
    StartTask(BottomButtonLimiter(kLimiterSeconds), "BtnManager.BottomButtonLimiter");
}

void BtnManager::BtnClear() {
    if (!clear_limiter) {
        GameSound::PlaySE("btn_clear");
        clear_limiter = true;
    }
    if (system_limiter) return;
    system_limiter = true;  // held until the joint panel is up
    GameManager* g = Game();
    if (!g) return;
    if (GameEngine::stage_num() == 8)
        g->StartTask(g->SceneMove("Result", g->FadeTask(2)), "GameEngine.SceneMove");
    else
        g->StartTask(g->ShowJoint(), "GameEngine.ShowJoint");
}

void BtnManager::BtnItemSelect(GameObject* box) {
    if (top_limiter || item_limiter) return;
    const int n = box ? DigitsOf(box->Name()) : -1;
    if (GameManager* g = Game()) g->ItemSelect(n);
    StartTask(TopButtonLimiter(kLimiterSeconds), "BtnManager.TopButtonLimiter");
}

void BtnManager::BtnMenuShow() {
    if (top_limiter) return;
    GameSound::PlaySE("btn_menu");
    if (GameManager* g = Game()) g->MenuShow();
    StartTask(TopButtonLimiter(kLimiterSeconds), "BtnManager.TopButtonLimiter");
}

void BtnManager::BtnMenuClose() {
    GameSound::PlaySE("btn_cancel");
    if (system_limiter) return;
    if (GameManager* g = Game()) g->MenuClose();
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::LeaveTo(const char* scene, float fade_seconds, const char* sound) {
    GameSound::StopFadeBGM(0.5);
    GameSound::PlaySE(sound);
    if (system_limiter) return;
    if (GameManager* g = Game())
        g->StartTask(g->SceneMove(scene, g->FadeTask(fade_seconds)), "GameEngine.SceneMove");
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::BtnTitle() {
    LeaveTo("Title", 1, "btn_title");
}

void BtnManager::BtnSelect() {
    LeaveTo("Select", 1, "btn_title");
}

void BtnManager::BtnNext() {
    LeaveTo("Next", 2, "btn_tap");
}

void BtnManager::BtnRetry() {
    LeaveTo("Retry", 2, "btn_tap");
}

void BtnManager::BtnContinueYes() {
    GameSound::PlaySE("btn_tap");
    if (system_limiter) return;
    if (GameManager* g = Game()) g->SelectContinue("yes");
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::BtnContinueNo() {
    GameSound::PlaySE("btn_tap");
    if (system_limiter) return;
    if (GameManager* g = Game()) g->SelectContinue("no");
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::BtnHintMenuShow() {
    if (top_limiter) return;
    GameSound::PlaySE("btn_hint");
    if (GameManager* g = Game()) g->HintMenuShow();
    StartTask(TopButtonLimiter(kLimiterSeconds), "BtnManager.TopButtonLimiter");
}

void BtnManager::BtnHintMenuClose() {
    GameSound::PlaySE("btn_cancel");
    if (system_limiter) return;
    if (GameManager* g = Game()) g->HintMenuClose();
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::HintTab(int tab) {
    GameSound::PlaySE("btn_tap");
    if (system_limiter) return;
    if (GameManager* g = Game()) g->HintTabChange(tab);
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::BtnHint() {
    HintTab(0);
}

void BtnManager::BtnHint2() {
    HintTab(1);
}

void BtnManager::BtnAnswer() {
    HintTab(2);
}

void BtnManager::BtnHintYes() {
    if (system_limiter) return;
    if (GameManager* g = Game())
        if (g->ui)
            if (HintPanel* hint = g->ui->hint.Get()) hint->HintAds();
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::BtnHintNo() {
    if (system_limiter) return;
    if (GameManager* g = Game())
        if (g->ui)
            if (HintPanel* hint = g->ui->hint.Get()) hint->HintAdsCansel();
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::BtnBackLogShow() {
    GameSound::PlaySE("btn_tap");
    if (system_limiter) return;
    if (GameManager* g = Game()) g->BackLogShow();
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

void BtnManager::BtnBackLogClose() {
    GameSound::PlaySE("btn_close");
    if (system_limiter) return;
    if (GameManager* g = Game()) g->BackLogClose();
    StartTask(SystemButtonLimiter(kLimiterSeconds), "BtnManager.SystemButtonLimiter");
}

}  // namespace vn
