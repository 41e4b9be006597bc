#include "game/ads/RegisterAds.h"

#include "game/ads/AdAppOpen.h"
#include "game/ads/AdBanner.h"
#include "game/ads/AdManager.h"
#include "game/ads/BannerAnchor.h"
#include "game/ads/VideoAds.h"
#include "platform/core/Registry.h"
#include "platform/services/ads/AdNetworkHost.h"

namespace vn {

void RegisterAdComponents() {
    auto& r = ComponentRegistry::Instance();
    // The simulated SDK's carrier, so copies and state hashes of the persistent scene include it.
    r.Register<AdNetworkHost>("AdNetworkHost");
    r.Register<AdManager>("AdManager")
        .Field("TimeoutSec", &AdManager::TimeoutSec)
        .Field("maxcnt", &AdManager::maxcnt);
    r.Register<VideoAds>("VideoAds");
    r.Register<AdBanner>("AdBanner");
    r.Register<AdAppOpen>("AdAppOpen");
    r.Register<BannerAnchor>("BannerAnchor")
        .Field("type", &BannerAnchor::type)
        .Field("point", &BannerAnchor::point)
        .Field("timing", &BannerAnchor::timing)
        .Field("main_camera", &BannerAnchor::main_camera)
        .Field("ui_camera", &BannerAnchor::ui_camera)
        .Field("banner_point", &BannerAnchor::banner_point);
}

}  // namespace vn
