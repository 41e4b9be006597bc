/*
 * Keeps one static record of display facts and rebuilds it when the settings store changes. Every
 * getter goes through Current, so even a plain read can write defaults to the store and log a
 * line. The two table lookups, for densities and model names, stand apart and do not touch the
 * record.
 */
#include "game/telemetry/DeviceInfo.h"

#include <map>
#include <sstream>

#include "game/data/SettingsStoreWatch.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace vn {

const DeviceInfo::Facts& DeviceInfo::Current() {
    static Facts facts;
    static SettingsStoreWatch watch;
    // The usual way out: while the watch reports no change, the record is returned without reading
    // the store.
    if (!watch.Changed()) return facts;
    facts = Facts{};
    facts.android_api_level = 0;
    facts.iphone_type = "iPhone4S";
    SettingsStore* store = SettingsStore::Current();
    // The reset above leaves the ratio at 0, so each rebuild takes this branch and overwrites the
    // stored ratios and tablet flag.
    if (facts.dpi_ratio <= 0) {
        facts.dpi_ratio = 0.5f;
        facts.web_dpi_ratio = 2.0f;
        facts.is_tablet = false;
        if (store) {
            store->SetFloat("DpiRatio", facts.dpi_ratio);
            store->SetFloat("WebDpiRatio", facts.web_dpi_ratio);
            store->SetString("istablet", facts.is_tablet ? "true" : "false");
        }
    }
    // Without a store the defaults set above stand. "Dpi" is only read here, never written, and
    // stays 0 when the key is absent.
    if (store) {
        if (store->HasKey("Dpi")) facts.dpi = store->GetInt("Dpi");
        facts.dpi_ratio = store->GetFloat("DpiRatio", 0.5f);
        facts.web_dpi_ratio = store->GetFloat("WebDpiRatio", 0.5f);
        // The flag is kept as text, and only the exact word "true" counts as a tablet.
        facts.is_tablet = store->GetString("istablet", "false") == "true";
    }
    std::ostringstream line;
    line << "Dpi->" << facts.dpi << "/DpiRatio->" << facts.dpi_ratio << "/WebDpiRatio->"
         << facts.web_dpi_ratio;
    Log::Info(line.str());
    // The reference stays valid, but a later rebuild changes what it shows; the getters therefore
    // return copies.
    return facts;
}

int DeviceInfo::Dpi() {
    return Current().dpi;
}
float DeviceInfo::DpiRatio() {
    return Current().dpi_ratio;
}
float DeviceInfo::WebDpiRatio() {
    return Current().web_dpi_ratio;
}
bool DeviceInfo::IsTablet() {
    return Current().is_tablet;
}
int DeviceInfo::GetAndroidAPILevel() {
    return Current().android_api_level;
}
std::string DeviceInfo::GetAndroidType() {
    return Current().android_type;
}
std::string DeviceInfo::GetiPhoneType() {
    return Current().iphone_type;
}

// The second ratio is dpi / 160 and the first its inverse, cut to three decimals: 240 gives 240 /
// 160 = 1.5 and 160 / 240 = 0.666. Density 160 has no case because the default (1, 1) is already
// its result.
std::pair<float, float> DeviceInfo::DensityRatios(int dpi) {
    switch (dpi) {
        case 120:
            return {1.333f, 0.75f};
        case 240:
            return {0.666f, 1.5f};
        case 320:
            return {0.5f, 2.0f};
        case 480:
            return {0.333f, 3.0f};
        case 640:
            return {0.25f, 4.0f};
        default:
            return {1.0f, 1.0f};
    }
}

std::string DeviceInfo::iPhoneModelName(const std::string& identifier) {
    static const std::map<std::string, std::string> kModels = {
        {"iPhone4,1", "iPhone4S"},    {"iPhone5,1", "iPhone5"},      {"iPhone5,2", "iPhone5"},
        {"iPhone5,3", "iPhone5c"},    {"iPhone5,4", "iPhone5c"},     {"iPhone6,1", "iPhone5s"},
        {"iPhone6,2", "iPhone5s"},    {"iPhone7,1", "iPhone6Plus"},  {"iPhone7,2", "iPhone6"},
        {"iPhone8,1", "iPhone6s"},    {"iPhone8,2", "iPhone6sPlus"}, {"iPhone8,4", "iPhoneSE"},
        {"iPhone9,1", "iPhone7"},     {"iPhone9,3", "iPhone7"},      {"iPhone9,2", "iPhone7Plus"},
        {"iPhone9,4", "iPhone7Plus"}, {"iPhone10,3", "iPhoneX"},     {"iPhone10,6", "iPhoneX"},
        {"iPad2,5", "iPadMini"},      {"iPod5,1", "iPodTouch5"},
    };
    // The match is exact, including case and comma: "iPhone10,3" gives "iPhoneX".
    auto it = kModels.find(identifier);
    return it != kModels.end() ? it->second : "iPhone4(Unknown)";
}

}  // namespace vn
