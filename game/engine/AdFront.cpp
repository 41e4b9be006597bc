/*
 * Plays an interstitial as a timed wait with the sound muted and reports the outcome through
 * onInterstitialHandler. A request that cannot be met raises FAILED at once; otherwise showing_
 * refuses further requests until the wait ends and CLOSE is raised.
 */
#include "game/engine/AdFront.h"

#include "game/presentation/SoundManager.h"
#include "platform/core/Log.h"

namespace vn {

const char* ResultName(INTERSTITIAL_RESULT result) {
    return result == INTERSTITIAL_RESULT::CLOSE ? "CLOSE" : "FAILED";
}

AdFront* AdFront::Existing() {
    AdFront* known = instance.Get();
    return known && known->Owner() && !known->Owner()->IsDestroyed() ? known : nullptr;
}

void AdFront::Awake() {
    if (!CheckInstance()) return;
    SceneManager* scenes = SceneManager::Current();
    // Only a root object is moved, and one already in the persistent scene stays put.
    if (scenes && Owner()->Parent() == nullptr && Owner()->GetScene() != scenes->PersistentScene())
        scenes->DontDestroyOnLoad(Owner());
}

void AdFront::InterstitialShow() {
    if (!isAvailable_Interstitial()) {
        Log::Info("AdFront: no interstitial in stock");
        onInterstitialHandler.Raise(this, INTERSTITIAL_RESULT::FAILED);
        return;
    }
    StartTask(Interstitial(), "AdFront.Interstitial");
}

Task AdFront::Interstitial() {
    showing_ = true;
    ++shown_;
    Log::Info("AdFront: interstitial shown");
    if (SoundManager* sound = SoundManager::Instance()) sound->MuteOn();
    co_await WaitRealtime(interstitial_seconds);
    if (SoundManager* sound = SoundManager::Instance()) sound->MuteOff();
    // Cleared before the event, so a handler can already ask for the next interstitial.
    showing_ = false;
    onInterstitialHandler.Raise(this, INTERSTITIAL_RESULT::CLOSE);
}

}  // namespace vn
