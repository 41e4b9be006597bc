/*
 * Brings the title up, times its ambient effects and leaves for another scene. Awake reads the
 * saved ending, which settles the silhouettes and whether stars are shown; SceneStart then finds
 * the check scene and hands over to BootEvent, whose ShowTitle task runs the fades one after
 * another. StageUpdate drives two timers of its own meanwhile. The start and select buttons both
 * go through Leave, which drops repeated presses and hides the buttons.
 */
#include "game/engine/TitleManager.h"

#include "game/ads/AdUtility.h"
#include "game/app/MainController.h"
#include "game/engine/Activate.h"
#include "game/engine/BtnManager.h"
#include "game/engine/GameSound.h"
#include "game/engine/ScreenManager.h"
#include "game/engine/UIManager.h"
#include "game/telemetry/DeviceInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

namespace {

// Star pairs in lighting order, one row per pattern (indices into title_star).
constexpr int kStarPairs[3][5][2] = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}},
    {{2, 3}, {6, 7}, {0, 1}, {8, 9}, {4, 5}},
    {{6, 7}, {8, 9}, {4, 5}, {0, 1}, {2, 3}},
};

constexpr float kTrainSeconds = 10;
constexpr float kStarSeconds = 6;

}  // namespace

void TitleManager::Awake() {
    // No call to the base: the title keeps the stage number of the stage played last.
    ui->InitUI();
    if (screen) screen->InitScreen();  // the title has no rooms of its own
    title_frame->Init();
    btn_frame->Init();
    // Without a store ending_ stays 0, which means no silhouettes and no star show.
    if (SettingsStore* store = SettingsStore::Current()) ending_ = store->GetInt("ending");
    SilletShow();
}

void TitleManager::SilletShow() {
    // Ending 1 shows every silhouette, ending 2 all but the last: of five, indices 0 to 3. The
    // empty check keeps the unsigned size from wrapping around at 0 - 1.
    const std::size_t shown = ending_ == 1   ? title_silhouette.size()
                              : ending_ == 2 ? (title_silhouette.empty() ? 0 : title_silhouette.size() - 1)
                                             : 0;
    for (std::size_t i = 0; i < title_silhouette.size(); ++i) Activate(title_silhouette[i], i < shown);
}

ServerCheck* TitleManager::GetServerCheck() const {
    SceneManager* scenes = SceneManager::Current();
    Scene* check = scenes ? scenes->GetSceneByName("ServerCheck") : nullptr;
    if (!check) return nullptr;
    // Only components on the scene's root objects are found, not those on their children.
    for (GameObject* root : check->RootObjects())
        if (auto* found = root->GetComponent<ServerCheck>()) return found;
    return nullptr;
}

Task TitleManager::SceneStart() {
    ui->InitUI();
    // Has to be set before BootEvent, because ShowTitle reads it to hide the check scene's label.
    server_check = GetServerCheck();
    CheckDevice();
    GameSound::PlayBGM("title");
    // Started, not awaited, so the boot goes on while the cover fades.
    if (UI_Fade* fade = ui->fade.Get()) StartTask(fade->FadeOut(0.01f, 1, 0), "TitleManager.FadeOut");
    BootEvent();
    co_await NextFrame();
}

void TitleManager::BootEvent() {
    Log::Info("BootEvent");
    Activate(actpackage, false);
    StartTask(ShowTitle(), "TitleManager.ShowTitle");
    // Set while ShowTitle is still waiting, so the train's timer already runs during the fades.
    boot_end = true;
}

Task TitleManager::ShowTitle() {
    // The check scene's label and key are left alone for the title's first second: the title covers
    // the label anyway, and the check scene's own record stays readable while the title comes up.
    co_await WaitSeconds(1);
    if (ServerCheck* check = server_check.Get()) Activate(check->loading_label, false);
    if (SettingsStore* store = SettingsStore::Current()) store->SetString("title_events", "title");
    // Each fade is awaited, so the buttons follow the logo, and the policy and report buttons come
    // last, about 1 + 3 + 0.5 = 4.5 seconds after the start.
    co_await title_frame->FadeIn(3, 0, 1);
    co_await btn_frame->FadeIn(0.5f, 0, 1);
    Activate(btn_policy, true);
    Activate(btn_report, true);
    co_await WaitSeconds(1);
}

void TitleManager::StageUpdate() {
    // The train depends on boot_end, the stars on the ending alone.
    if (boot_end) TitleTrain();
    if (ending_ == 2) StarShow();
}

void TitleManager::TitleTrain() {
    train_counter += float(Time::DeltaTime());
    if (train_counter < kTrainSeconds) return;
    train_counter = 0;
    // Drawn once per ten-second mark; only a 0 plays the sound, so some marks pass in silence.
    if (Random::Range(0, 3) == 0) GameSound::PlaySE("comm_train");
}

void TitleManager::StarShow() {
    star_counter += float(Time::DeltaTime());
    if (star_counter < kStarSeconds) return;
    star_counter = 0;
    // Patterns overlap: with star_wait at 1.5 the fifth pair lights 4 * 1.5 = 6 seconds in, just
    // as the next pattern starts.
    StartTask(TitleStar(star_pattern), "TitleManager.TitleStar");
    star_pattern = (star_pattern + 1) % 3;
}

Task TitleManager::TitleStar(int pattern) {
    // Keeps the index inside the three rows of kStarPairs.
    if (pattern < 0 || pattern > 2) co_return;
    for (const auto& pair : kStarPairs[pattern]) {
        // Both stars of a pair start together, and their animations are not awaited. Indices
        // beyond title_star are skipped, so a scene may have fewer than ten stars.
        for (int index : pair)
            if (index < int(title_star.size()))
                StartTask(StarAnimation(title_star[index]), "TitleManager.StarAnimation");
        co_await WaitSeconds(star_wait);
    }
    co_await WaitSeconds(star_wait);
}

Task TitleManager::StarAnimation(Ref<GameObject> star) {
    GameObject* o = star.Get();
    if (!o) co_return;
    // The patterns overlap, so a star can be lit again while it still shines: only the newest
    // lighting puts it out.
    const int lighting = ++lightings_[o];
    auto* move = o->GetComponent<TweenPosition>();
    auto* fade = o->GetComponent<TweenAlpha>();
    // Both tweens are rewound before the star is activated, so it does not appear in the state its
    // last run ended in.
    if (move) move->ResetToBeginning();
    if (fade) fade->ResetToBeginning();
    o->SetActive(true);
    if (move) move->PlayForward();
    if (fade) fade->PlayForward();
    co_await WaitSeconds(3);
    // Counting from the first pattern, stars 2 and 3 light at about 18 seconds (pattern 2) and
    // again at 19.5 (pattern 0). The first task wakes at 21, finds a newer count and leaves them
    // lit until 22.5. The star is tested again because it may have gone during the wait.
    if (star && lightings_[star.Get()] == lighting) Activate(star, false);
}

void TitleManager::Gimmic(GameObject* obj3d, GameObject* obj2d) {
    // The title's own buttons do the work; a tap on the picture only reads what was hit.
    if (GameObject* hit = obj3d ? obj3d : obj2d) (void)hit->Name();
}

// Needs btn and btn_frame to be set. A press while system_limiter is up is dropped whole, before
// any sound or scene change.
void TitleManager::Leave(const char* scene) {
    BtnManager* buttons = btn.Get();
    if (buttons->system_limiter) return;
    boot_end = false;
    GameSound::PlaySE("btn_start");
    StartTask(SceneMove(scene, FadeTask(2)), "TitleManager.SceneMove");
    // Started on the button manager rather than on the title, which is about to be left.
    buttons->StartTask(buttons->SystemButtonLimiter(BtnManager::kLimiterSeconds),
                       "BtnManager.SystemButtonLimiter");
    Activate(btn_frame->obj, false);
    Activate(btn_policy, false);
    Activate(btn_report, false);
}

void TitleManager::BtnStart() {
    Leave("Start");
}

void TitleManager::BtnSelect() {
    Leave("Select");
}

void TitleManager::BtnPolicy() {
    UrlOpener::Open(policy_url.empty() ? MainController::PRIVASY_URL() : policy_url);
}

void TitleManager::CheckDevice() {
    if (SettingsStore* store = SettingsStore::Current())
        store->SetString("use_terminal", DeviceInfo::IsTablet() ? "and_tablet" : "smartphone");
}

void TitleManager::ActPackageClose() {
    GameSound::PlaySE("btn_close");
    Activate(actpackage, false);
    StartTask(ShowTitle(), "TitleManager.ShowTitle");
}

void TitleManager::ActAdsEvent() {
    if (!AdUtility::IsAd()) BootEvent();
}

void TitleManager::OnActPackageLoad(bool success, const std::string& message) {
    // Only a failed load starts the title here; after a success ActPackageClose can do it.
    if (!success) StartTask(ShowTitle(), "TitleManager.ShowTitle");
    Log::Info(std::string(success ? "true" : "false"));
    Log::Info("actpackage------------>" + message);
}

}  // namespace vn
