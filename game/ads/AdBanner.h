#pragma once
#include <string>

#include "game/app/CallbackList.h"
#include "game/app/Singleton.h"

namespace vn {

// The bottom banner and the medium rectangle. Both are created hidden when the object starts, so
// neither covers the title at start-up; while the server's answer suppresses ads (APPLY_CHECK) they
// are never shown, and hides still reach the SDK.
class AdBanner : public Singleton<AdBanner> {
  public:
    enum class BANNER_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };
    enum class RECT_BANNER_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };

    std::string bannerAdUnitId;
    std::string mrec_bannerAdUnitId;
    BANNER_RESULT isBannerComplete = BANNER_RESULT::STOP;
    RECT_BANNER_RESULT isRectBannerComplete = RECT_BANNER_RESULT::STOP;
    // Subscription points kept for the callers; nothing raises them.
    CallbackList<AdBanner*, BANNER_RESULT> onBannerHandler;
    CallbackList<AdBanner*, RECT_BANNER_RESULT> onRectBannerHandler;

    void BannerShow();
    void BannerHide();
    void RectBannerShow();
    void RectBannerHide();
    void BannerDisp() {}
    void DestroyBanner() {}
    void DestroyRectBanner() {}

    void Awake() override;
    void Start() override;

  private:
    void BannerSetup();
    void RectSetup();
};

}  // namespace vn
