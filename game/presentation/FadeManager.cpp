/*
 * Runs a scene change as one coroutine: darken, run the callback, load, brighten. LoadLevel starts
 * it and returns at once, and isFading stays true until the sprite is hidden again. The
 * now-loading dots are a separate coroutine held in loading_. LoadLevelTask stops the dots after
 * the load, so a LoadingStart made from the callback ends there.
 */
#include "game/presentation/FadeManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/task/EachFrameFor.h"
#include "platform/ui/Panel.h"

namespace vn {

void FadeManager::Awake() {
    // The depth is set just on a panel added here; one already on the object keeps its own.
    if (!Owner()->GetComponent<Panel>()) Owner()->AddComponent<Panel>()->depth = 50;
    // It has to outlive the scene it loads to brighten the next one.
    if (CheckInstance())
        if (SceneManager* scenes = SceneManager::Current()) scenes->DontDestroyOnLoad(Owner());
}

void FadeManager::ShowFade(float alpha) {
    if (!FadeSprite) return;
    FadeSprite->Owner()->SetActive(true);
    FadeSprite->color.a = alpha;
}

void FadeManager::SetActive(bool /*active*/, float alpha) {
    ShowFade(alpha);
}

void FadeManager::LoadLevel(const std::string& scene, float in_seconds, float out_seconds,
                            std::function<void()> callback) {
    StartTask(LoadLevelTask(scene, in_seconds, out_seconds, std::move(callback)), "FadeManager.LoadLevel");
}

Task FadeManager::FadeOver(float seconds, bool brighten) {
    co_await EachFrameFor(seconds, [this, seconds, brighten](float t) {
        // Each step counts its own frame's time, so the first frame already shows its share.
        const float shown = seconds > 0 ? std::min(1.f, t + float(Time::DeltaTime() / seconds)) : 1.f;
        // With seconds 2, t 0.5 and a frame of 0.02 s, shown is 0.51: darkening sets alpha 0.51
        // and brightening 0.49.
        ShowFade(brighten ? 1 - shown : shown);
    });
    // The fade ends once its time is exceeded, a frame after it reached its end.
    co_await NextFrame();
}

Task FadeManager::LoadLevelTask(std::string scene, float in_seconds, float out_seconds,
                                std::function<void()> callback) {
    isFading = true;
    ShowFade(0);
    co_await FadeOver(in_seconds, false);
    ShowFade(1);
    co_await NextFrame();  // the engine frees unused pictures between frames
    // Runs while the screen is dark and before the old scene is replaced.
    if (callback) callback();
    SceneManager* scenes = SceneManager::Current();
    // A failed load is logged and the fade carries on, so the screen does not stay dark.
    if (!scenes || !scenes->LoadScene(scene)) Log::Error("FadeManager: " + scene + " could not be loaded");
    ShowFade(1);
    co_await NextFrame();
    LoadingStop();
    co_await FadeOver(out_seconds, true);
    ShowFade(0);
    if (FadeSprite) FadeSprite->Owner()->SetActive(false);
    isFading = false;
}

void FadeManager::LoadingStart() {
    ShowFade(1);
    if (NowLoading) NowLoading->Owner()->SetActive(true);
    if (NowLoadingLabel) NowLoadingLabel->Owner()->SetActive(true);
    // Ends an animation that is still running, as two at once would add dots at double speed.
    loading_.Stop();
    loading_ = StartTask(LoadingTask(), "FadeManager.Loading");
}

void FadeManager::LoadingStop() {
    loading_.Stop();
    if (NowLoading) NowLoading->Owner()->SetActive(false);
    if (NowLoadingLabel) NowLoadingLabel->Owner()->SetActive(false);
    if (NowLoadingDot) NowLoadingDot->SetText("");
}

Task FadeManager::LoadingTask() {
    // Steps by frames, not by time. The text grows by a dot every fifth frame up to four, and the
    // fifth dot clears it, so a cycle takes 25 frames.
    for (long frame = 1;; ++frame) {
        if (frame % 5 == 0 && NowLoadingDot) {
            std::string dots = NowLoadingDot->text + ".";
            if (dots.size() > 4) dots.clear();
            NowLoadingDot->SetText(dots);
        }
        co_await NextFrame();
    }
}

}  // namespace vn
