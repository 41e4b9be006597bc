#pragma once
#include <string>

#include "game/app/CallbackList.h"
#include "game/app/Singleton.h"

namespace vn {

enum class INTERSTITIAL_RESULT { CLOSE = 0, FAILED = 1 };
const char* ResultName(INTERSTITIAL_RESULT result);

// The ad calls the scene controllers make: banner and rectangle shown or hidden, and the
// interstitial with its result event. No ad network is wired in yet, so the banner and the rectangle
// are only states, and an interstitial is in stock only when `interstitial_fill` says so; it then
// holds the screen for `interstitial_seconds` of real time with the sound paused, and reports CLOSE.
// The ad front end proper (banner, video and interstitial singletons) replaces this.
class AdFront : public Singleton<AdFront> {
  public:
    bool interstitial_fill = false;
    float interstitial_seconds = 3;
    CallbackList<Component*, INTERSTITIAL_RESULT> onInterstitialHandler;

    // The ad switch: while off, going to the background leaves the sound alone.
    static inline bool is_ad = true;
    static bool IsAd() { return is_ad; }
    // The live instance, without making one.
    static AdFront* Existing();

    void BannerShow() { banner_shown_ = true; }
    void BannerHide() { banner_shown_ = false; }
    void RectBannerShow() { rect_shown_ = true; }
    void RectBannerHide() { rect_shown_ = false; }
    bool BannerShown() const { return banner_shown_; }
    bool RectShown() const { return rect_shown_; }

    bool isAvailable_Interstitial() const { return interstitial_fill && !showing_; }
    void InterstitialShow();
    bool InterstitialShowing() const { return showing_; }
    int InterstitialsShown() const { return shown_; }

    void Awake() override;

  private:
    Task Interstitial();

    bool banner_shown_ = false;
    bool rect_shown_ = false;
    bool showing_ = false;
    int shown_ = 0;
};

}  // namespace vn
