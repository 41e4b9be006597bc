#pragma once
#include "game/app/Singleton.h"
#include "platform/task/TaskHandle.h"

namespace vn {

class AdBanner;
class AppTracking;
class JishaAds;
class MyAttribution;
class VideoAds;

// The start-up sequence behind the opening overlay "AppInitBg" of the server-check scene: tracking
// consent, the install ping (AppInit) with a bounded wait for its answer, the in-house ad and
// attribution when the answer switches them on, the overlay's fade, and the SDK's initialisation,
// which makes the banner and video front ends. Made anywhere else it initialises the SDK at once.
class AdManager : public Singleton<AdManager> {
  public:
    Ref<AppTracking> apptracking;
    Ref<MyAttribution> myattribution;
    Ref<JishaAds> jishaads;  // the in-house ad host, once opened
    Ref<VideoAds> videoads;
    Ref<AdBanner> adbanner;
    bool isAppInit_complete = false;
    bool isadtime = false;
    float addTime = 0;
    float TimeoutSec = 3;
    bool isWebviewComplete = false;
    Ref<GameObject> AppInitBgObj;
    int maxcnt = 2;
    int retrycnt = 0;

    // The live manager, without making one.
    static AdManager* Existing();

    void Awake() override;
    void Update() override;
    void GetJishaWebview();
    void GetAttribution();

  private:
    void SetUp();
    Task AppCheck();
    Task check();
    Task DestroyInitBg(Ref<GameObject> overlay);
    Task Webcheck();
    void AdsInit();

    TaskHandle webcheck_;
};

}  // namespace vn
