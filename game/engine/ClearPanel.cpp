/*
 * Times the clear panel with alpha tweens and waits. Init leaves it hidden, ClearShow plays the
 * backdrop and then the button, and the hide tasks end when their wait is over, so a caller can
 * co_await them before moving on. The button's collider is switched apart from its alpha, because
 * a transparent button could still be hit.
 */
#include "game/engine/ClearPanel.h"

#include "game/engine/GameSound.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/SettingsStore.h"

namespace vn {

namespace {

float Setting(const char* key, float fallback) {
    SettingsStore* store = SettingsStore::Current();
    return store ? store->GetFloat(key, fallback) : fallback;
}

TweenAlpha* TweenOf(const Ref<GameObject>& object) {
    return object->GetComponent<TweenAlpha>();
}

}  // namespace

void ClearPanel::SetButtonTappable(bool on) {
    if (auto* collider = btn_clear->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

void ClearPanel::Init() {
    bases->SetValue(0);
    if (TweenAlpha* button = TweenOf(btn_clear)) button->SetValue(0);
    SetButtonTappable(false);
    obj->SetActive(false);
}

Task ClearPanel::ClearShow(float) {
    obj->SetActive(true);
    const float backdrop_seconds = bases->duration;
    bases->ResetToBeginning();
    bases->PlayForward();
    co_await WaitSeconds(backdrop_seconds);
    GameSound::PlaySE("stage_clear");
    if (TweenAlpha* button = TweenOf(btn_clear)) {
        button->ResetToBeginning();
        button->PlayForward();
    }
    // The button is given the backdrop's length as well: with a 0.5 s backdrop, taps work after 1
    // s.
    co_await WaitSeconds(backdrop_seconds);
    SetButtonTappable(true);
}

Task ClearPanel::FadeButtonOut(float seconds) {
    if (seconds < 0) seconds = Random::Range(Setting("fade_min", 1.4f), Setting("fade_max", 2.f));
    // Full alpha first, so the fade starts from the same point even if the button was still fading
    // in.
    if (TweenAlpha* button = TweenOf(btn_clear)) button->SetValue(1);
    TweenAlpha::Begin(btn_clear.Get(), seconds, 0);
    co_await WaitSeconds(seconds);
}

Task ClearPanel::ClearHide_A(float seconds) {
    co_await FadeButtonOut(seconds);
}

Task ClearPanel::ClearHide_C(float seconds) {
    co_await FadeButtonOut(seconds);
}

Task ClearPanel::ClearHide_B(float seconds) {
    if (seconds < 0) seconds = Random::Range(Setting("wait_min", 0.2f), Setting("wait_max", 0.4f));
    co_await WaitSeconds(seconds);
    bases->ResetToBeginning();
}

}  // namespace vn
