/*
 * Creates the banner and the rectangle as two views on the shared ad network, each addressed by
 * its kind and unit id. Start reads both ids before the setup methods run, because every later
 * show or hide uses them to name its view. The object is kept across scene changes, so the views
 * keep their controller.
 */
#include "game/ads/AdBanner.h"

#include "game/ads/AdSdk.h"
#include "game/app/MainController.h"
#include "platform/core/Log.h"

namespace vn {

void AdBanner::Awake() {
    if (!CheckInstance()) return;
    // Only a root object that is not yet in the persistent scene is moved there; a child stays
    // with its parent.
    if (SceneManager* scenes = SceneManager::Current())
        if (Owner()->Parent() == nullptr && Owner()->GetScene() != scenes->PersistentScene())
            scenes->DontDestroyOnLoad(Owner());
    Log::Info("バナー初期化");
}

void AdBanner::Start() {
    if (Owner()->IsDestroyed()) return;
    bannerAdUnitId = MainController::MEDIATION_ANDROID_BANNER();
    mrec_bannerAdUnitId = MainController::MEDIATION_ANDROID_MREC();
    BannerSetup();
    RectSetup();
}

void AdBanner::BannerSetup() {
    AdNetwork& network = AdSdk::Network();
    network.CreateView(AdViewKind::Banner, bannerAdUnitId, AdPosition::BottomCenter);
    network.SetExtraParameter(AdViewKind::Banner, bannerAdUnitId, "adaptive_banner", "true");
    BannerHide();
}

void AdBanner::RectSetup() {
    Log::Info("mrec init");
    AdNetwork& network = AdSdk::Network();
    network.CreateView(AdViewKind::MRec, mrec_bannerAdUnitId, AdPosition::TopCenter);
    // A created rectangle shows at once; it waits hidden for the menus that ask for it.
    RectBannerHide();
}

void AdBanner::BannerShow() {
    Log::Info("バナー表示");
    // The flag is read on every call, so a change takes effect at the next show; a view already
    // visible stays until it is hidden.
    if (!MainController::APPLY_CHECK) AdSdk::Network().ShowView(AdViewKind::Banner, bannerAdUnitId);
}

void AdBanner::BannerHide() {
    Log::Info("バナー非表示");
    AdSdk::Network().HideView(AdViewKind::Banner, bannerAdUnitId);
}

void AdBanner::RectBannerShow() {
    Log::Info("レクタングルバナー表示");
    if (!MainController::APPLY_CHECK) AdSdk::Network().ShowView(AdViewKind::MRec, mrec_bannerAdUnitId);
}

void AdBanner::RectBannerHide() {
    Log::Info("レクタングルバナー非表示");
    AdSdk::Network().HideView(AdViewKind::MRec, mrec_bannerAdUnitId);
}

}  // namespace vn
