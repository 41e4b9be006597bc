#pragma once
#include "game/app/Singleton.h"

namespace vn {

class JishaAdsView;

// The in-house ad's host, made once per run by the ad manager when the start-up answer allows the
// ad: it places the panel over the UI and says when the page has loaded or failed (or that there
// is no network, in which case no panel is placed).
class JishaAds : public Singleton<JishaAds> {
  public:
    static constexpr float kPanelX = -39;

    Ref<JishaAdsView> jishaadsview;
    bool is_Check_load = false;

    void Start() override;
    // The start-up has stopped waiting for the page: it is not shown later in this run.
    void StartupGaveUp();

  private:
    Task check();
    static GameObject* UiParent();

    bool gave_up_ = false;
};

}  // namespace vn
