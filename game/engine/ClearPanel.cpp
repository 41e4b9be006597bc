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
    GameObject* o = object.Get();
    return o ? o->GetComponent<TweenAlpha>() : nullptr;
}

}  // namespace

void ClearPanel::SetButtonTappable(bool on) {
    if (GameObject* o = btn_clear.Get())
        if (auto* collider = o->GetComponent<Collider2D>()) collider->SetEnabled(on);
}

void ClearPanel::Init() {
    if (TweenAlpha* backdrop = bases.Get()) backdrop->SetValue(0);
    if (TweenAlpha* button = TweenOf(btn_clear)) button->SetValue(0);
    SetButtonTappable(false);
    if (GameObject* o = obj.Get()) o->SetActive(false);
}

Task ClearPanel::ClearShow(float) {
    if (GameObject* o = obj.Get()) o->SetActive(true);
    const float backdrop_seconds = bases ? bases->duration : 0.f;
    if (TweenAlpha* backdrop = bases.Get()) {
        backdrop->ResetToBeginning();
        backdrop->PlayForward();
    }
    co_await WaitSeconds(backdrop_seconds);
    GameSound::PlaySE("stage_clear");
    if (TweenAlpha* button = TweenOf(btn_clear)) {
        button->ResetToBeginning();
        button->PlayForward();
    }
    co_await WaitSeconds(backdrop_seconds);
    SetButtonTappable(true);
}

Task ClearPanel::FadeButtonOut(float seconds) {
    if (seconds < 0) seconds = Random::Range(Setting("fade_min", 1.4f), Setting("fade_max", 2.f));
    if (GameObject* o = btn_clear.Get()) {
        if (TweenAlpha* button = TweenOf(btn_clear)) button->SetValue(1);
        TweenAlpha::Begin(o, seconds, 0);
    }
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
    if (TweenAlpha* backdrop = bases.Get()) backdrop->ResetToBeginning();
}

}  // namespace vn
