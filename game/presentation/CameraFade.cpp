/*
 * Covers the screen, changes the scene behind the cover and uncovers it again, through one shared
 * instance that survives scene loads. StartFade runs a single fade in one direction; Run and Trans
 * run the full round of cover, load and uncover. While the scene changes, ismaskupdate makes
 * Update hold the cover at full alpha. IsFadeLock lets other code delay the uncovering in
 * StartFade and Run.
 */
#include "game/presentation/CameraFade.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/task/EachFrameFor.h"
#include "platform/ui/Utf8.h"

namespace vn::MyFader {

void CameraFade::Awake() {
    // An instance that fails the check sets nothing up.
    if (!CheckInstance()) return;
    Owner()->SetName("CameraFade");
    // The cover must outlive the load it hides, and so must the tasks running on it.
    if (SceneManager* scenes = SceneManager::Current()) scenes->DontDestroyOnLoad(Owner());
    if (body && body->ActiveSelf()) SetCameraActive(false);
    // Without an assigned image, the first child of body with a sprite in its subtree supplies it.
    if (!fadeimage && body) {
        for (GameObject* child : body->Children())
            if (auto* sprite = child->GetComponentInChildren<Sprite>(true)) {
                fadeimage = sprite;
                break;
            }
    }
    IsLoadingTextShow = isloadtext_show == LoadingTextShow::ON;
}

void CameraFade::SetAlpha(float alpha) {
    sprite_alpha = alpha;
    // mask_range runs opposite to the alpha: alpha 0.25 gives 0.75.
    mask_range = 1 - alpha;
    if (fadeimage) fadeimage->color.a = alpha;
}

void CameraFade::SetCameraActive(bool on) {
    if (body) body->SetActive(on);
    SetAlpha(on ? 1.f : 0.f);
}

void CameraFade::Update() {
    if (ismaskupdate) SetAlpha(1);
}

// An empty name means a fade without a scene change. A failed load is logged and the fade carries
// on, so the screen does not stay covered.
void CameraFade::LoadIfNamed(const std::string& scene) {
    if (scene.empty()) return;
    SceneManager* scenes = SceneManager::Current();
    if (!scenes || !scenes->LoadScene(scene)) Log::Error("CameraFade: " + scene + " could not be loaded");
}

TaskHandle CameraFade::StartFade(Mode mode, float seconds, std::string scene, Callback callback) {
    CameraFade* self = Instance();
    return self->StartTask(self->StartFadeTask(mode, seconds, std::move(scene), std::move(callback)),
                           "CameraFade.StartFade");
}

Task CameraFade::StartFadeTask(Mode mode, float seconds, std::string scene, Callback callback) {
    IsActive = true;
    if (body) body->SetActive(true);
    // Mode::In raises the cover from 0 to 1, and Mode::Out lowers it from 1 to 0.
    float from = mode == Mode::In ? 0.f : 1.f;
    const float to = mode == Mode::In ? 1.f : 0.f;
    SetAlpha(from);
    // The cover already stands at full alpha here, so the scene stays hidden for as long as the
    // lock is held.
    if (mode == Mode::Out) co_await WaitUntil([] { return !IsFadeLock; });
    // Fading from 0 to 1 with t at 0.25, 0.5, 0.75 and 1 gives 0.25, 0.625, about 0.906 and 1.
    // Capturing by reference works because the locals live in this task's frame while it waits.
    co_await EachFrameFor(seconds, [&](float t) {
        // Each frame covers the given share of what is left, so the fade eases out.
        from += (to - from) * t;
        SetAlpha(from);
    });
    // The fade ends once its time is exceeded, a frame after the cover reached its end.
    co_await NextFrame();
    if (callback) callback();
    LoadIfNamed(scene);
    IsActive = false;
    if (body) body->SetActive(false);
}

TaskHandle CameraFade::Run(float seconds, std::string scene, float wait, Callback callback) {
    CameraFade* self = Instance();
    return self->StartTask(self->TransTask(seconds, std::move(scene), wait, std::move(callback)),
                           "CameraFade.Trans");
}

TaskHandle CameraFade::Trans(float seconds, std::string scene, Task task) {
    CameraFade* self = Instance();
    return self->StartTask(self->TransWithTask(seconds, std::move(scene), std::move(task)),
                           "CameraFade.Trans");
}

Task CameraFade::CoverTo(float seconds) {
    IsActive = true;
    if (body) body->SetActive(true);
    SetAlpha(0);
    co_await EachFrameFor(seconds, [this](float t) { SetAlpha(t); });
}

Task CameraFade::Uncover(float seconds) {
    HideLoadingText();
    // Must be cleared before the fade, or Update would set the alpha back to 1 each frame.
    ismaskupdate = false;
    co_await EachFrameFor(seconds, [this](float t) { SetAlpha(1 - t); });
    // Switching the text off therefore lasts for one transition only.
    IsLoadingTextShow = true;
    IsActive = false;
    if (body) body->SetActive(false);
}

Task CameraFade::TransTask(float seconds, std::string scene, float wait, Callback callback) {
    co_await CoverTo(seconds);
    if (IsLoadingTextShow) ShowLoadingText();
    // Runs once the screen is fully covered and before the load, so its changes are not seen.
    if (callback) callback();
    ismaskupdate = true;
    LoadIfNamed(scene);
    co_await WaitUntil([] { return !IsFadeLock; });
    IsFadeLock = false;
    // A negative wait selects trans_interval, while 0 adds no pause of its own.
    co_await WaitSeconds(wait < 0 ? trans_interval : wait);
    co_await Uncover(seconds);
}

Task CameraFade::TransWithTask(float seconds, std::string scene, Task task) {
    co_await CoverTo(seconds);
    if (IsLoadingTextShow) ShowLoadingText();
    ismaskupdate = true;
    LoadIfNamed(scene);
    // The given task takes the place of the lock and the pause in TransTask: the cover stays until
    // it has finished.
    if (task) co_await std::move(task);
    co_await Uncover(seconds);
}

void CameraFade::ShowLoadingText() {
    if (!loading_label) return;
    // The label must be active before the typing task starts, since its loop ends when the label
    // is inactive.
    loading_label->Owner()->SetActive(true);
    text_shown_ = true;
    // Stops an earlier typing task so that two never write to the label at once.
    loading_text_.Stop();
    loading_text_ = StartTask(LoadingTextTask(), "CameraFade.LoadingText");
}

void CameraFade::HideLoadingText() {
    if (!text_shown_) return;
    text_shown_ = false;
    loading_text_.Stop();
    if (loading_label) loading_label->Owner()->SetActive(false);
}

Task CameraFade::LoadingTextTask() {
    // Split by code point so that a multi-byte character is never cut in half while typing.
    const std::vector<std::string> characters = Utf8CodePoints(loading_text);
    while (loading_label && loading_label->Owner()->ActiveInHierarchy()) {
        loading_label->SetText("");
        std::string typed;
        for (const auto& c : characters) {
            typed += c;
            // Checked again on each step because the label may have gone during the wait.
            if (loading_label) loading_label->SetText(typed);
            co_await WaitSeconds(0.01);
        }
        // Pauses for a random tenth to half of trans_interval before typing again: 0.2 to 1 second
        // if it is 2.
        co_await WaitSeconds(trans_interval * Random::Range(0.1f, 0.5f));
    }
}

}  // namespace vn::MyFader
