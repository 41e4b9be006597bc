#pragma once
#include <string>
#include <utility>

namespace vn {

// Display density ratios and the tablet flag the ad layer and the title read. Set up on first use
// (again for a new settings store): the defaults are stored first and then read back, so every start
// gives DpiRatio 0.5, WebDpiRatio 2.0 and no tablet.
class DeviceInfo {
  public:
    static int Dpi();
    static float DpiRatio();
    static float WebDpiRatio();
    static bool IsTablet();
    static int GetAndroidAPILevel();
    static std::string GetAndroidType();
    static std::string GetiPhoneType();

    // Android density in dots per inch -> (DpiRatio, WebDpiRatio); (1, 1) for any other density.
    static std::pair<float, float> DensityRatios(int dpi);
    // Apple model identifier -> model name; "iPhone4(Unknown)" for one not in the table.
    static std::string iPhoneModelName(const std::string& identifier);

  private:
    struct Facts {
        int dpi = 0;
        float dpi_ratio = 0;
        float web_dpi_ratio = 0;
        bool is_tablet = false;
        int android_api_level = 0;
        std::string android_type;
        std::string iphone_type;
    };
    static const Facts& Current();
};

}  // namespace vn
