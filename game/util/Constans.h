#pragma once
#include <string>

namespace vn {

// The application's fixed values and the maker's server paths. The two server origins are build
// settings ("baseurl", "subbaseurl") read by ServerExamination; the paths here go after them.
class Constans {
  public:
    static constexpr const char* アプリ名 = "ゔぁるねろ";
    static constexpr const char* バンドルバージョン = "1.0.4";
    static constexpr const char* バージョン = "104";
    static constexpr const char* OS = "ios";
    static constexpr const char* AppBundle = "varnelo";
    static constexpr const char* and_aid = "10230";
    static constexpr const char* ios_aid = "20218";
    static constexpr const char* AndroidInstalCheckURL = "access_a.php";
    static constexpr const char* iOSInstalCheckURL = "access_i.php";
    static constexpr const char* ActPackageURL = "api/escape/actpackage.php";
    static constexpr const char* TwitterURL = "twitter/str.php";
    static constexpr const char* LINEURL = "line/str.php";
    static constexpr const char* ShareURL = "share/str.php";
    static constexpr const char* LoadXML_a_URL = "init_and.php";
    static constexpr const char* LoadXML_i_URL = "init_ios.php";
    static constexpr const char* RegistryURL = "api/escape/appli_log.php";
    static constexpr const char* EscapeBannerURL = "api/escape/escape_icon.php";
    static constexpr double DamagePopupMedium = 20;

    // The build setting "BUNDLE".
    static std::string バンドル名();
    static std::string baseurl();
    static std::string subbaseurl();
    static std::string InstallCheck() { return baseurl() + "api/escape/installcheck.php"; }
    static std::string PolicyURL() { return baseurl() + "api/template/escape/privacypolicy.html"; }
};

}  // namespace vn
