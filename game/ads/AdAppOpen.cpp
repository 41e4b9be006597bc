/*
 * Shows or loads one app-open ad when its object starts, and loads the next one when an ad is
 * dismissed. The dismissal comes back through a listener on the shared ad network, which passes it
 * by way of the main-thread queue to whichever instance is then live.
 */
#include "game/ads/AdAppOpen.h"

#include "game/ads/AdSdk.h"
#include "game/app/MainController.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadQueue.h"

namespace vn {

void AdAppOpen::Awake() {
    if (!CheckInstance()) return;
    Log::Info("APPOPEN初期化");
}

void AdAppOpen::Start() {
    if (Owner()->IsDestroyed()) return;
    AppOpenAdUnitId = MainController::MEDIATION_ANDROID_APPOPEN();
    Log::Info("バナー表示");
    if (MainController::APPLY_CHECK) return;
    // The network outlives any one carrier of this class, so one listener serves them all.
    AdNetwork& network = AdSdk::Network();
    if (network.ListenerCount(AdFormat::AppOpen) == 0) {
        FullscreenAdListener on;
        // The callback captures only the unit id. The instance is looked up when the queued work
        // runs, so a carrier that has gone by then is skipped and a newer one gets the call.
        on.hidden = [](const std::string& unit) {
            MainThreadQueue::Instance().Post([unit] {
                if (AdAppOpen* live = instance.Get()) live->OnAppOpenDismissedEvent(unit);
            });
        };
        network.AddListener(AdFormat::AppOpen, std::move(on));
    }
    ShowAdIfReady();
}

void AdAppOpen::ShowAdIfReady() {
    AdNetwork& network = AdSdk::Network();
    if (network.IsReady(AdFormat::AppOpen, AppOpenAdUnitId)) {
        Log::Info("AppOpen表示します。");
        network.Show(AdFormat::AppOpen, AppOpenAdUnitId);
        // Set as soon as Show has been called, without waiting for word from the network.
        isAppOpenComplete = APPOPEN_RESULT::SUCESS;
    } else {
        Log::Info("AppOpen準備できていないため、ロードします。");
        network.Load(AdFormat::AppOpen, AppOpenAdUnitId);
        isAppOpenComplete = APPOPEN_RESULT::FAILED;
    }
}

void AdAppOpen::OnAppOpenDismissedEvent(const std::string& adUnitId) {
    AdSdk::Network().Load(AdFormat::AppOpen, adUnitId);
}

}  // namespace vn
