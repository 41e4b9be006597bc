#pragma once
#include <string>

#include "game/app/CallbackList.h"
#include "game/app/Singleton.h"

namespace vn {

// The app-open ad: one attempt when its object starts (the title carries it): shown when one is in
// stock, else one is asked for, which a later start shows. Not attempted while ads are suppressed.
class AdAppOpen : public Singleton<AdAppOpen> {
  public:
    enum class APPOPEN_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };

    std::string AppOpenAdUnitId;
    APPOPEN_RESULT isAppOpenComplete = APPOPEN_RESULT::STOP;
    CallbackList<AdAppOpen*, APPOPEN_RESULT> onAppOpenHandler;

    void ShowAdIfReady();
    // Asks for the next app-open ad.
    void OnAppOpenDismissedEvent(const std::string& adUnitId);

    void Awake() override;
    void Start() override;
};

}  // namespace vn
