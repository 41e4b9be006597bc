#pragma once
#include "platform/core/Object.h"
#include "platform/services/ads/AdNetwork.h"

namespace vn {

class AdNetworkHost;

// The game's way to the ad-mediation SDK: the simulated network of the running engine, made on
// first use with the build's settings (content/config/build.json and --set: "AD_<FORMAT>_FILL",
// "AD_<FORMAT>_LOAD_SECONDS", "AD_<FORMAT>_SECONDS", "AD_<FORMAT>_FAIL_LOADS",
// "AD_<FORMAT>_FAIL_DISPLAYS", "AD_REWARDED_CLOSE_WITHOUT_REWARD", "AD_REWARDED_REWARD_AFTER_CLOSE"
// for REWARDED, INTERSTITIAL and APPOPEN; "AD_INIT_SECONDS", "AD_BANNER_FILL") and a seed drawn
// from the game's random source.
class AdSdk {
  public:
    static AdNetwork& Network();
    // The network if one was made, without making one.
    static AdNetwork* Existing();
    static AdNetworkSettings SettingsFromBuild();
    // The SDK key: a deployment secret, a build setting, never logged.
    static std::string SdkKey();

  private:
    static inline Ref<AdNetworkHost> host_;
};

}  // namespace vn
