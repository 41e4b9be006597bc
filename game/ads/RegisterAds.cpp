/*
 * Enters the ad components in the component registry, with the fields and methods that can be
 * reached by name. A renamed member stops this code from compiling until its pointer is changed,
 * but the strings are plain text that the compiler compares with nothing, so they must be kept in
 * step by hand.
 */
#include "game/ads/RegisterAds.h"

#include "game/ads/AdAppOpen.h"
#include "game/ads/AdBanner.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdTest.h"
#include "game/ads/BannerAnchor.h"
#include "game/ads/CrewAd.h"
#include "game/ads/JishaAds.h"
#include "game/ads/JishaAdsView.h"
#include "game/ads/MyWebview.h"
#include "game/ads/VideoAds.h"
#include "game/ads/WidgetActPackage.h"
#include "platform/core/Registry.h"
#include "platform/services/WebView.h"
#include "platform/services/ads/AdNetworkHost.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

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
    // The cameras are not marked Required: Reposition leaves the object where it is while a camera
    // it needs is missing.
    r.Register<BannerAnchor>("BannerAnchor")
        .Field("type", &BannerAnchor::type)
        .Field("point", &BannerAnchor::point)
        .Field("timing", &BannerAnchor::timing)
        .Field("main_camera", &BannerAnchor::main_camera)
        .Field("ui_camera", &BannerAnchor::ui_camera)
        .Field("banner_point", &BannerAnchor::banner_point);
    // Load and ShowProgress use all three without a null check, hence Required.
    r.Register<AdTest>("AdTest")
        .Field("panel", &AdTest::panel, FieldUse::Required)
        .Field("rate", &AdTest::rate, FieldUse::Required)
        .Field("progressbar", &AdTest::progressbar, FieldUse::Required);
    // No fields: the host looks up its parent and makes its panel when it starts.
    r.Register<JishaAds>("JishaAds");
    // Start uses webobject and content unchecked. The view reference is not registered, because
    // Start fills it in.
    r.Register<JishaAdsView>("JishaAdsView")
        .Field("webobject", &JishaAdsView::webobject, FieldUse::Required)
        .Field("content", &JishaAdsView::content, FieldUse::Required)
        .Field("TimeoutSec", &JishaAdsView::TimeoutSec)
        .Method("WebViewClose", &JishaAdsView::WebViewClose)
        .Method("Show", &JishaAdsView::Show)
        .Method("Stop", &JishaAdsView::Stop);
    // Start and CreateWebview both go straight through webview, so it has to be set.
    r.Register<MyWebview>("MyWebview")
        .Field("webview", &MyWebview::webview, FieldUse::Required)
        .Field("url", &MyWebview::url)
        .Method("CreateWebview", &MyWebview::CreateWebview);
    r.Register<CrewAd>("CrewAd");
    r.Register<WidgetActPackage>("WidgetActPackage");
}

}  // namespace vn
