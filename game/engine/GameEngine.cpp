/*
 * Carries out the operations the scene controllers share: close-ups, story lines, items, panels
 * and the move to another scene. Three things have to agree after each step: the blockers over
 * rooms and close-ups, the toolbar's button set, and the open view named by now_up. A text starts
 * in TextShow, runs line by line in TextRun and is moved on by TextChange, with text_pointer as
 * the current line. SceneMove holds the buttons, waits for the fades and then loads. The ui and
 * btn references are used without a null test.
 */
#include "game/engine/GameEngine.h"

#include <charconv>

#include "game/ads/AdManager.h"
#include "game/app/SceneData.h"
#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/ClearManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ItemManager.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/SpriteArt.h"
#include "game/engine/UIManager.h"
#include "game/engine/UpscreenManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TransformTween.h"

namespace vn {

namespace {

// "Stage" followed by 03 gives 3; a name that has "Stage" but no number after it is no stage.
int StageNumberOf(const std::string& scene) {
    if (scene.find("Stage") == std::string::npos) return -1;
    // The digits are read from position 5, so "Stage" has to open the name. A bare "Stage" leaves
    // an empty rest, which fails to parse and gives -1.
    const std::string_view rest = scene.size() > 5 ? std::string_view(scene).substr(5) : std::string_view();
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The end check refuses a partial number: "Stage03b" would parse as 3 but stops before the b,
    // so it counts as no stage.
    if (error != std::errc() || end != rest.data() + rest.size()) {
        Log::Warn("GameEngine: scene \"" + scene + "\" has no stage number; taken as no stage");
        return -1;
    }
    return number;
}

std::string Setting(const char* key) {
    SettingsStore* store = SettingsStore::Current();
    return store ? store->GetString(key) : std::string();
}

}  // namespace

ToolbarView* GameEngine::Tool() const {
    return ui->tool.Get();
}
StoryText* GameEngine::Text() const {
    return ui->text.Get();
}
UI_Hint* GameEngine::Hint() const {
    return ui->hint.Get();
}
ClearPanel* GameEngine::ClearUi() const {
    return ui->clear.Get();
}
GameOverPanel* GameEngine::Over() const {
    return ui->over.Get();
}
PanelView* GameEngine::Menu() const {
    return ui->menu.Get();
}
PanelView* GameEngine::Joint() const {
    return ui->joint.Get();
}
PanelView* GameEngine::BackLog() const {
    return ui->log.Get();
}

void GameEngine::Awake() {
    Scene* scene = Owner()->GetScene();
    // An owner that belongs to no scene takes its number from the active scene.
    if (!scene)
        if (SceneManager* scenes = SceneManager::Current()) scene = scenes->ActiveScene();
    stage_num_ = scene ? StageNumberOf(scene->Name()) : -1;
}

void GameEngine::SetBlockers(bool screens, bool close_ups) {
    if (screen) Activate(screen->blocker, screens);
    if (up_screen) Activate(up_screen->blocker, close_ups);
}

void GameEngine::UpscreenShow(const std::string& name, UpscreenMode mode) {
    // The room is blocked for as long as a close-up is open; UpscreenClose lets it go, and the
    // menus check now_up before they do.
    if (screen) Activate(screen->blocker, true);
    if (ToolbarView* tool = Tool()) {
        tool->ChangeBtnMode("action");
        tool->ChangeBtnAction("back");
    }
    if (up_screen) up_screen->Show(name);
    UpscreenSituation(mode);
    if (!ads_limiter) Ads()->BannerShow();
}

void GameEngine::UpscreenSituation(UpscreenMode mode) {
    if (mode == UpscreenMode::Upscreen) {
        GameSound::PlaySE("upscreen");
    } else if (mode == UpscreenMode::Item) {
        item_get_flg = true;
        // Held until BackBtnAction clears it together with item_get_flg, so the two are set and
        // cleared as a pair.
        btn->item_limiter = true;
    }
}

void GameEngine::UpscreenChange(const std::string& name) {
    if (!up_screen) return;
    // With no view open there is nothing to change from, so the full opening runs, with its
    // blocker, buttons and sound.
    if (up_screen->now_up.empty())
        UpscreenShow(name, UpscreenMode::Upscreen);
    else
        up_screen->Change(name);
}

void GameEngine::UpscreenBack() {
    if (!up_screen) return;
    // Without an earlier view to return to, back means leaving the close-up for the room.
    if (up_screen->prev_up.empty())
        UpscreenClose();
    else
        up_screen->Back();
}

void GameEngine::UpscreenClose() {
    if (screen) Activate(screen->blocker, false);
    if (ToolbarView* tool = Tool()) {
        tool->ChangeBtnAction("all");
        tool->ChangeBtnMode("move");
    }
    if (up_screen) up_screen->Close();
    // Closing a view also ends its text, so a caller that wants text over a new view must show it
    // after this call.
    TextClose();
    if (!ads_limiter) Ads()->BannerShow();
}

void GameEngine::TextShow(const std::string& event_name, int line) {
    StoryText* text = Text();
    if (!text || !text->HasEvent(event_name)) {
        // Showing the frame and the tap button for a text that cannot run would leave no way out.
        Log::Warn("GameEngine: no text event \"" + event_name + "\"; nothing shown");
        return;
    }
    ToolbarView* tool = Tool();
    if (up_screen && up_screen->now_up.empty() && tool && tool->action && !tool->action->ActiveSelf()) {
        // Over the room the move buttons show instead of tap and back: nothing could close the text.
        Log::Error("GameEngine: text \"" + event_name + "\" " + std::to_string(line) +
                   " shown over no close-up; \"TextUp\" opened under it");
        // This sets the action buttons to "back"; the code below then changes them to "tap", so it
        // has to come first.
        UpscreenShow("TextUp", UpscreenMode::SoundOff);
    }
    // A line of -1 means the start: it becomes 0, while 3 stays 3.
    text_pointer = line == -1 ? 0 : line;
    if (tool) {
        Activate(tool->text_frame, true);
        Activate(tool->chara_frame, true);
        tool->ChangeBtnAction("tap");
    }
    if (up_screen) Activate(up_screen->blocker, true);
    StartTask(TextRun(event_name, text_pointer, "scroll"), "GameEngine.TextRun");
}

// The strings are taken by value because the task waits: TextChange passes now_event, which may
// change before the line is done.
Task GameEngine::TextRun(std::string event_name, int line, std::string mode) {
    if (StoryText* text = Text()) co_await text->ShowLine(event_name, line, mode == "skip");
    // The text is fetched again, since it may have gone during the wait.
    StoryText* text = Text();
    if (!text || !text->IsRunEnd(event_name, line + 1)) co_return;
    if (up_screen) Activate(up_screen->blocker, false);
    if (ToolbarView* tool = Tool()) tool->ChangeBtnAction("back");
}

void GameEngine::TextChange() {
    StoryText* text = Text();
    if (!text || text->now_event.empty()) return;
    // A press on a finished line moves the pointer on, say from 0 to 1. A press while the line
    // still scrolls keeps the pointer and runs the same line again in skip mode, which shows it at
    // once.
    if (text->text_completed) {
        ++text_pointer;
        StartTask(TextRun(text->now_event, text_pointer, "scroll"), "GameEngine.TextRun");
    } else {
        StartTask(TextRun(text->now_event, text_pointer, "skip"), "GameEngine.TextRun");
    }
}

void GameEngine::TextClose() {
    text_pointer = 0;
    if (ToolbarView* tool = Tool()) {
        Activate(tool->text_frame, false);
        Activate(tool->chara_frame, false);
    }
    if (StoryText* text = Text()) text->Close();
    if (PortraitLayer* chara = ui->chara.Get()) chara->CharacterHide("all");
}

void GameEngine::ItemGet(const std::string& name, bool use) {
    if (use) GameSound::PlaySE("item_get");
    if (item) item->ItemEnable(name, use);
}

void GameEngine::ItemSelect(int box) {
    if (!item || !item->IsBox(box)) {
        Log::Warn("GameEngine: no item box " + std::to_string(box) + " to select");
        return;
    }
    // The box state changes before it is read below. Unless the new state contains "_up", the
    // press ends as a plain selection with its sound.
    item->ChangeItemState(box, "");
    GameSound::PlaySE("btn_item");
    if (item->ItemState().find("_up") == std::string::npos) return;

    // Copied now, because the views are closed and reopened before the name is looked up in the
    // item data.
    const std::string name = item->box_state[std::size_t(box)];
    // Over an item's close-up this steps back, which closes the view only if none came before it;
    // over anything else the view is closed outright.
    if (up_screen && up_screen->now_up.find("item") != std::string::npos)
        UpscreenBack();
    else
        UpscreenClose();
    // No opening sound here, as btn_item has already played.
    UpscreenShow(name, UpscreenMode::SoundOff);

    std::string description;
    if (ItemSetting* setting = item->item_setting.Get())
        if (const ItemData* data = setting->data.Find(name)) description = data->text;
    if (StoryText* text = Text()) {
        // The scroll is stopped before the label is written, so that a running story line does not
        // overwrite the description.
        text->StopScroll();
        if (Label* label = text->text_labels.Get()) {
            label->color = Color{1, 1, 1, 1};
            label->SetText(description);
            label->alignment = LabelAlignment::Center;
        }
    }
    // A description is a single text with no next line, so the view takes taps at once and the
    // toolbar offers "back" instead of "tap".
    if (up_screen) Activate(up_screen->blocker, false);
    if (ToolbarView* tool = Tool()) {
        Activate(tool->text_frame, true);
        Activate(tool->chara_frame, true);
        tool->ChangeBtnAction("back");
    }
}

void GameEngine::ItemUse(const std::string& name) {
    if (item) item->ItemDisable(name);
}

void GameEngine::MenuShow() {
    if (!ads_limiter) {
        Ads()->BannerHide();
        Ads()->RectBannerShow();
    }
    SetBlockers(true, true);
    if (PanelView* menu = Menu()) menu->Show(true);
}

void GameEngine::MenuClose() {
    if (!ads_limiter) {
        Ads()->BannerShow();
        Ads()->RectBannerHide();
    }
    if (up_screen) Activate(up_screen->blocker, false);
    // The room stays blocked if a close-up is still open under the menu; unblocking it would let
    // taps reach the room behind that view.
    if (screen && (!up_screen || up_screen->now_up.empty())) Activate(screen->blocker, false);
    if (PanelView* menu = Menu()) menu->Show(false);
}

void GameEngine::HintMenuShow() {
    if (!ads_limiter) {
        Ads()->BannerHide();
        Ads()->RectBannerShow();
    }
    SetBlockers(true, true);
    if (UI_Hint* hint = Hint()) {
        hint->Show(true);
        hint->TabChange(0);
        hint->HintReset();
    }
}

void GameEngine::HintMenuClose() {
    if (!ads_limiter) {
        Ads()->BannerShow();
        Ads()->RectBannerHide();
    }
    if (up_screen) Activate(up_screen->blocker, false);
    // Same rule as in MenuClose: an open close-up keeps the room blocked.
    if (screen && (!up_screen || up_screen->now_up.empty())) Activate(screen->blocker, false);
    if (UI_Hint* hint = Hint()) hint->Show(false);
}

void GameEngine::HintTabChange(int tab) {
    if (UI_Hint* hint = Hint()) hint->TabChange(tab);
}

void GameEngine::BackLogShow() {
    Ads()->BannerHide();
    if (PanelView* log = BackLog()) log->Show(true);
}

void GameEngine::BackLogClose() {
    if (!ads_limiter) Ads()->BannerShow();
    if (PanelView* log = BackLog()) log->Show(false);
}

Task GameEngine::ShowJoint() {
    Log::Info("ShowJoint");
    SettingsStore* store = SettingsStore::Current();
    const int clear_mode = store ? store->GetInt("clear_mode", 0) : 0;
    if (ClearPanel* panel = ClearUi()) {
        // Any clear_mode but 0 takes the short wait and resets the backdrop; 0, also used without
        // a store, fades the button out. Either way the joint screen waits for the task to end.
        if (clear_mode != 0)
            co_await panel->ClearHide_B(-1);
        else
            co_await panel->ClearHide_A(-1);
    }
    // The panel buttons share this limiter, so it is released before the joint screen offers its
    // own.
    btn->system_limiter = false;
    if (PanelView* joint = Joint()) {
        joint->Show(true);
        // After stage 8 "next" is the result; before it, a stage the build lacks is not offered.
        joint->OfferNext(stage_num_ >= 8 || SceneData::InBuild(SceneData::StageSceneName(stage_num_ + 1)));
    }
    if (!ads_limiter) {
        Ads()->BannerHide();
        Ads()->RectBannerShow();
    }
}

Task GameEngine::GameOver() {
    EventMode(true);
    if (GameObject* camera = main_camera.Get())
        if (GameObject* gray = camera->Find("Grayscale")) gray->SetActive(true);
    double wait = 0.5;
    if (screen)
        if (auto* shake = screen->Owner()->GetComponent<TweenPosition>()) {
            // The shake is not awaited itself; its length is added to the wait. A 0.3 s shake
            // makes 0.8 s before the panel, and without one it is 0.5 s.
            wait += shake->duration;
            shake->PlayForward();
        }
    co_await WaitSeconds(wait);
    // Started on the panel, so the task belongs to it and not to this controller.
    if (GameOverPanel* over = Over()) over->StartTask(over->GameOverShow(), "GameOverPanel.GameOverShow");
}

void GameEngine::SelectContinue(const std::string& choice) {
    GameOverPanel* over = Over();
    if (!over) return;
    if (choice == "yes") {
        // The button's present sprite decides: with btn_overyes_01 showing, the press confirms and
        // leaves; with another sprite it only changes the buttons. "no" works the same way with
        // its own sprite.
        if (SpriteName(*over->btn_yes) == "btn_overyes_01")
            StartTask(SceneMove("Retry", Task()), "GameEngine.SceneMove");
        else
            over->ChangeBtn("yes");
    } else if (choice == "no") {
        if (SpriteName(*over->btn_no) == "btn_overno_01")
            StartTask(SceneMove("Title", Task()), "GameEngine.SceneMove");
        else
            over->ChangeBtn("no");
    }
}

void GameEngine::LoadScene(const std::string& name) {
    Log::Info("SceneMove: loading " + name);
    SceneManager* scenes = SceneManager::Current();
    // A failed "Select" also ends here, so the fallback below cannot repeat itself.
    if (!scenes || scenes->LoadScene(name) || name == "Select") return;
    // The scene cannot be built (the loader has said why). The move has already covered the screen
    // and held every button, so staying would leave the player stuck: the stage select is always there.
    Log::Warn("SceneMove: going to Select instead of " + name);
    scenes->LoadScene("Select");
}

Task GameEngine::SceneMove(std::string scene, Task fade) {
    // Held before the first wait, so that no other button acts while the fades run.
    btn->AllBtnLimiter(true);
    if (AdManager::Existing()) Ads()->RectBannerHide();
    if (scene == "Result")
        if (ClearPanel* panel = ClearUi()) co_await panel->ClearHide_C(-1);
    // An empty task tests false and is skipped: SelectContinue passes one, and FadeTask returns
    // one when there is no fade panel.
    if (fade) co_await std::move(fade);

    if (scene.find("Stage") != std::string::npos) {
        LoadScene(scene);
    } else if (scene == "Start") {
        LoadScene("Opening");
    } else if (scene == "Title" || scene == "Select" || scene == "Result" || scene == "Ending") {
        LoadScene(scene);
    } else if (scene == "Retry") {
        Next_Retry("retry");
    } else if (scene == "Next") {
        // Stage 8 is the last, so its "next" is the result, with no interstitial.
        if (stage_num_ == 8) {
            LoadScene("Result");
        } else {
            Next_Retry("next");
            InterstitialCall();
        }
    } else {
        Log::Warn("SceneMove: no scene for \"" + scene + "\"");
    }
}

void GameEngine::Next_Retry(const std::string& mode) {
    // From stage 3, "next" gives 4 and "retry" gives 3; another mode gives 0.
    const int target = mode == "next" ? stage_num_ + 1 : mode == "retry" ? stage_num_ : 0;
    LoadScene(SceneData::StageSceneName(target));
}

Task GameEngine::FadeTask(float seconds) {
    if (UI_Fade* fade = ui->fade.Get()) return fade->FadeIn(seconds, 0, 1);
    return Task();
}

void GameEngine::InterstitialCall() {
    VideoAds& ads = *VideoAds::Instance();
    if (!ads.isAvailable_Interstitial()) {
        Log::Info("インタースティシャル動画在庫なし");
        return;
    }
    VideoAds::InterstitialShow();
    interstitial_token_ = ads.onInterstitialHandler.Add(&GameEngine::InterstitialHandler);
}

void GameEngine::InterstitialHandler(VideoAds* sender, VideoAds::INTERSTITIAL_RESULT result) {
    // The handler takes itself off, so each Add answers one result. The token is static because
    // this runs without a controller.
    sender->onInterstitialHandler.Remove(interstitial_token_);
    Log::Info(std::string("INTERSTITIAL_RESULT === ") + ResultName(result));
    if (result == VideoAds::INTERSTITIAL_RESULT::FAILED)
        Interstitialng();
    else
        Interstitiaclose();
}

void GameEngine::Interstitialng() {
    Log::Info("Interstitial動画再生できません。");
}

void GameEngine::Interstitiaclose() {
    Log::Info("Interstitial動画再生 Close。");
}

void GameEngine::ScreenActive(bool enable) {
    // The sense is turned round: active screens mean blockers off.
    SetBlockers(!enable, !enable);
}

void GameEngine::EventMode(bool enabled) {
    if (ads_limiter) {
        if (!enabled)
            Ads()->BannerShow();
        else if (Setting("use_terminal") != "ios_tablet")
            Ads()->BannerHide();
    }
    // The bars stay drawn through the event: hiding them would show the bare screen behind.
    HoldBars(enabled);
    if (!enabled)
        if (ToolbarView* tool = Tool()) {
            Activate(tool->top, true);
            Activate(tool->bottom, true);
        }
    // This lifts or sets both blockers whatever is open, so a close-up left open after an event no
    // longer blocks the room.
    ScreenActive(!enabled);
}

void GameEngine::AdsBanner(bool show) {
    if (show)
        Ads()->BannerShow();
    else
        Ads()->BannerHide();
}

void GameEngine::AdsUpBanner(bool) {
    Ads()->BannerShow();
}

void GameEngine::AdsRectangle(bool show) {
    if (show)
        Ads()->RectBannerShow();
    else
        Ads()->RectBannerHide();
}

void GameEngine::AdsHint(bool show) {
    // The hint's ad is the same rectangle, so showing or hiding one does it for both.
    AdsRectangle(show);
}

}  // namespace vn
