/*
 * Finds or makes the ad network of the running engine and fills its settings from the build
 * configuration. Network first asks Existing, which tries the remembered host and then searches
 * for one; only when both fail does it create a host object in the persistent scene. Settings are
 * therefore read here only when a host is made.
 */
#include "game/ads/AdSdk.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <memory>

#include "game/app/BuildConfig.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/services/ads/AdNetworkHost.h"

namespace vn {

namespace {

AdFormatSettings FormatFromBuild(const BuildConfig& build, const std::string& format) {
    const std::string key = "AD_" + format + "_";
    AdFormatSettings s;
    // The struct's own value is passed as the fallback, and the result is forced into range: a
    // fill of 1.5 becomes 1, a negative time or count 0.
    s.fill = std::clamp(build.Number(key + "FILL", s.fill), 0.0, 1.0);
    s.load_seconds = std::max(0.0, build.Number(key + "LOAD_SECONDS", s.load_seconds));
    s.show_seconds = std::max(0.0, build.Number(key + "SECONDS", s.show_seconds));
    s.fail_loads = std::max(0, build.Int(key + "FAIL_LOADS", s.fail_loads));
    s.fail_displays = std::max(0, build.Int(key + "FAIL_DISPLAYS", s.fail_displays));
    s.close_without_reward = build.Bool(key + "CLOSE_WITHOUT_REWARD", s.close_without_reward);
    s.reward_after_close = build.Bool(key + "REWARD_AFTER_CLOSE", s.reward_after_close);
    return s;
}

}  // namespace

AdNetworkSettings AdSdk::SettingsFromBuild() {
    const BuildConfig& build = BuildConfig::Current();
    AdNetworkSettings s;
    s.init_seconds = std::max(0.0, build.Number("AD_INIT_SECONDS", s.init_seconds));
    s.banner_fill = std::clamp(build.Number("AD_BANNER_FILL", s.banner_fill), 0.0, 1.0);
    s.rewarded = FormatFromBuild(build, "REWARDED");
    s.interstitial = FormatFromBuild(build, "INTERSTITIAL");
    s.app_open = FormatFromBuild(build, "APPOPEN");
    s.seed = std::uint64_t(Random::Range(0, INT_MAX));
    return s;
}

std::string AdSdk::SdkKey() {
    return BuildConfig::Current().String("AD_SDK_KEY");
}

AdNetwork* AdSdk::Existing() {
    AdNetworkHost* host = host_.Get();
    // A remembered host can belong to an object that is gone or being destroyed, so it is checked
    // before use and replaced by the search result, even when that is none.
    if (!host || !host->Owner() || host->Owner()->IsDestroyed()) host = AdNetworkHost::Find();
    host_ = host;
    return host ? &host->Network() : nullptr;
}

AdNetwork& AdSdk::Network() {
    if (AdNetwork* network = Existing()) return *network;
    SceneManager* scenes = SceneManager::Current();
    assert(scenes && "the ad network needs a running engine");
    auto object = std::make_unique<GameObject>("__AdNetwork");
    AdNetworkHost* host = object->AddComponent<AdNetworkHost>(SettingsFromBuild());
    // The scene takes ownership of the object here. The host pointer stays valid, because moving
    // the unique_ptr does not move the object itself.
    scenes->PersistentScene()->AddRoot(std::move(object));
    host_ = host;
    return host->Network();
}

}  // namespace vn
