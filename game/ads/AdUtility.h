#pragma once

namespace vn {

// The ad switches, read from the application data store (which the settings document can
// overwrite): the one place the game asks whether ads are on.
class AdUtility {
  public:
    // "adenable" is "adon".
    static bool IsAd();
    static int ActAdRate();
    // The device speaks Japanese, or "worldisad" is "off".
    static bool IsJapan();
};

}  // namespace vn
