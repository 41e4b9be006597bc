#pragma once
#include <optional>
#include <string>

#include "game/app/LoadType.h"
#include "game/app/Singleton.h"
#include "platform/core/Object.h"
#include "platform/resources/ResourceBundle.h"

namespace vn {

// The application's settings holder and the one shared bundle of built-in data files.
// Settings fixed by the game are constants; those that belong to a build (hosts, store pages, ad
// units, load types) come from BuildConfig and are read through the functions below.
class MainController : public Singleton<MainController> {
  public:
    static constexpr bool DEBUGMODE = false;
    static constexpr const char* VERSION = "1.0.6";
    static constexpr const char* DBVERSION = "1.0.0";
    static constexpr const char* APPNAME = "varnelo";
    static constexpr const char* APPNAMEEN = "envarnelo";
    static constexpr const char* SNSMESSAGE = "脱出ゲーム\nヴァルネロ\nアプリURL = ";
    static constexpr float PAUSELIMITSECOUND = 10;
    static constexpr float MENULIMITSECOUND = 10;
    static constexpr int MENULIMITCOUNT = 3;

    // Set at run time.
    static inline std::optional<ResourceBundle> myresources;
    static inline bool assetBundleComplete = false;
    static inline bool APPLY_CHECK = false;

    static std::string BUNDLE();
    static std::string DOMAIN();
    static std::string MAIL_ADDRESS();
    static std::string iOS_STORE_URL();
    static std::string ANDROID_STORE_URL();
    static std::string MEDIATION_IOS_REWARD();
    static std::string MEDIATION_ANDROID_REWARD();
    static std::string MEDIATION_IOS_INTERSTITIAL();
    static std::string MEDIATION_ANDROID_INTERSTITIAL();
    static std::string MEDIATION_IOS_BANNER();
    static std::string MEDIATION_ANDROID_BANNER();
    static std::string MEDIATION_IOS_MREC();
    static std::string MEDIATION_ANDROID_MREC();
    static std::string MEDIATION_IOS_APPOPEN();
    static std::string MEDIATION_ANDROID_APPOPEN();
    // Ad-network units, "<publisher>/<unit>"; kept with the other ad settings.
    static std::string ADNETWORK_IOS_REWARD();
    static std::string ADNETWORK_IOS_INTERSTITIAL();
    static std::string ADNETWORK_IOS_BANNER();
    static std::string ADNETWORK_IOS_MREC();
    static std::string ADNETWORK_ANDROID_REWARD();
    static std::string ADNETWORK_ANDROID_INTERSTITIAL();
    static std::string ADNETWORK_ANDROID_BANNER();
    static std::string ADNETWORK_ANDROID_MREC();
    static std::string DEVELOPPER_iOS_URL();
    static std::string DEVELOPPER_ANDROID_URL();
    static std::string LINE_URL();
    static std::string TWITTER_URL();
    static std::string PRIVASY_URL();
    static HintLoadType isHintLoadType();
    static SetupLoadType isSetupLoadType();

    // Loads "myresources" from the packaged data folder once; later calls do nothing.
    static void loadResource();

    static void PlaySE_mokuzai_btn();
    static void PlaySE_mokuzai_open();
    static void PlaySE_panel_btn();
    static void PlaySE_tetu_btn();
    static void PlaySE_UI_btn();
    static void PlaySE_UI_keybord();
    static void PlaySE_UI_faild();

    // What scene buttons bind to (a binding needs an instance): the shortcuts above.
    void BindPlaySE_mokuzai_btn() { PlaySE_mokuzai_btn(); }
    void BindPlaySE_mokuzai_open() { PlaySE_mokuzai_open(); }
    void BindPlaySE_panel_btn() { PlaySE_panel_btn(); }
    void BindPlaySE_tetu_btn() { PlaySE_tetu_btn(); }
    void BindPlaySE_UI_btn() { PlaySE_UI_btn(); }
    void BindPlaySE_UI_keybord() { PlaySE_UI_keybord(); }
    void BindPlaySE_UI_faild() { PlaySE_UI_faild(); }

    void Awake() override;
    void Start() override;

    Ref<Component> admanager;

  private:
    static void PlaySE(const std::string& name);
};

}  // namespace vn
