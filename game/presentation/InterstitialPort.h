#pragma once
#include <functional>

namespace vn {

// How an interstitial shown after a scene change ended.
enum class InterstitialOutcome { CLOSE = 0, FAILED = 1 };

// The little the fade manager needs of the ad front end: hide the banner, and show an interstitial
// when one is in stock. The ad manager installs itself here; with none installed there is never an
// interstitial in stock.
class InterstitialPort {
  public:
    virtual ~InterstitialPort() = default;
    virtual void HideBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    // `done` runs on the main thread once the ad has closed or failed.
    virtual void ShowInterstitial(std::function<void(InterstitialOutcome)> done) = 0;

    static InterstitialPort* Current() { return current_; }
    static void SetCurrent(InterstitialPort* port) { current_ = port; }

  private:
    static inline InterstitialPort* current_ = nullptr;
};

}  // namespace vn
