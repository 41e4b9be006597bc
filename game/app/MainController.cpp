/*
 * Gives the rest of the game its build settings, one shared resource bundle and shortcuts for
 * interface sounds. Setting getters go to BuildConfig on each call and keep no copy here, while
 * the bundle and its flag are static and outlive any single instance. Awake keeps one instance
 * alive across scenes and discards duplicates, and Start then loads the bundle. The sound
 * shortcuts all pass through PlaySE to the sound manager.
 */
#include "game/app/MainController.h"

#include "game/app/BuildConfig.h"
#include "game/presentation/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"

namespace vn {

namespace {

// A missing key comes back as an empty string, so callers must be ready for an empty address or
// identifier. The key text must match the entry in build.json exactly, including odd spellings and
// mixed case.
std::string Setting(const char* key) {
    return BuildConfig::Current().String(key);
}

// "Remote" / "Local", or their numbers 0 / 1; anything else is logged and read as Remote.
bool IsLocal(const char* key) {
    // The fallback makes a missing setting mean Remote without the warning below, which is for
    // text that is present but unknown. The comparison is case-sensitive, so "local" is logged and
    // read as Remote.
    const std::string value = BuildConfig::Current().String(key, "Remote");
    if (value == "Local" || value == "1") return true;
    if (value != "Remote" && value != "0")
        Log::Warn(std::string("build setting ") + key + " is neither Remote nor Local; using Remote");
    return false;
}

}  // namespace

std::string MainController::BUNDLE() {
    return Setting("BUNDLE");
}
std::string MainController::DOMAIN() {
    return Setting("DOMAIN");
}
std::string MainController::MAIL_ADDRESS() {
    return Setting("MAIL_ADDRESS");
}
std::string MainController::iOS_STORE_URL() {
    return Setting("iOS_STORE_URL");
}
std::string MainController::ANDROID_STORE_URL() {
    return Setting("ANDROID_STORE_URL");
}
std::string MainController::MEDIATION_IOS_REWARD() {
    return Setting("MEDIATION_IOS_REWARD");
}
std::string MainController::MEDIATION_ANDROID_REWARD() {
    return Setting("MEDIATION_ANDROID_REWARD");
}
std::string MainController::MEDIATION_IOS_INTERSTITIAL() {
    return Setting("MEDIATION_IOS_INTERSTITIAL");
}
std::string MainController::MEDIATION_ANDROID_INTERSTITIAL() {
    return Setting("MEDIATION_ANDROID_INTERSTITIAL");
}
std::string MainController::MEDIATION_IOS_BANNER() {
    return Setting("MEDIATION_IOS_BANNER");
}
std::string MainController::MEDIATION_ANDROID_BANNER() {
    return Setting("MEDIATION_ANDROID_BANNER");
}
std::string MainController::MEDIATION_IOS_MREC() {
    return Setting("MEDIATION_IOS_MREC");
}
std::string MainController::MEDIATION_ANDROID_MREC() {
    return Setting("MEDIATION_ANDROID_MREC");
}
std::string MainController::MEDIATION_IOS_APPOPEN() {
    return Setting("MEDIATION_IOS_APPOPEN");
}
std::string MainController::MEDIATION_ANDROID_APPOPEN() {
    return Setting("MEDIATION_ANDROID_APPOPEN");
}
// These keys are separate from the MEDIATION ones: neither group falls back to the other when a
// value is missing.
std::string MainController::ADNETWORK_IOS_REWARD() {
    return Setting("ADNETWORK_IOS_REWARD");
}
std::string MainController::ADNETWORK_IOS_INTERSTITIAL() {
    return Setting("ADNETWORK_IOS_INTERSTITIAL");
}
std::string MainController::ADNETWORK_IOS_BANNER() {
    return Setting("ADNETWORK_IOS_BANNER");
}
std::string MainController::ADNETWORK_IOS_MREC() {
    return Setting("ADNETWORK_IOS_MREC");
}
std::string MainController::ADNETWORK_ANDROID_REWARD() {
    return Setting("ADNETWORK_ANDROID_REWARD");
}
std::string MainController::ADNETWORK_ANDROID_INTERSTITIAL() {
    return Setting("ADNETWORK_ANDROID_INTERSTITIAL");
}
std::string MainController::ADNETWORK_ANDROID_BANNER() {
    return Setting("ADNETWORK_ANDROID_BANNER");
}
std::string MainController::ADNETWORK_ANDROID_MREC() {
    return Setting("ADNETWORK_ANDROID_MREC");
}
std::string MainController::DEVELOPPER_iOS_URL() {
    return Setting("DEVELOPPER_iOS_URL");
}
std::string MainController::DEVELOPPER_ANDROID_URL() {
    return Setting("DEVELOPPER_ANDROID_URL");
}
std::string MainController::LINE_URL() {
    return Setting("LINE_URL");
}
std::string MainController::TWITTER_URL() {
    return Setting("TWITTER_URL");
}
std::string MainController::PRIVASY_URL() {
    return Setting("PRIVASY_URL");
}

// Evaluated afresh on every call, so after BuildConfig::Reload the answer can change; a caller
// that needs one source throughout a load should keep the result.
HintLoadType MainController::isHintLoadType() {
    return IsLocal("HintLoadType") ? HintLoadType::Local : HintLoadType::Remote;
}

SetupLoadType MainController::isSetupLoadType() {
    return IsLocal("SetupLoadType") ? SetupLoadType::Local : SetupLoadType::Remote;
}

void MainController::loadResource() {
    // The guard tests the bundle and not the flag, so a call after a failed load tries again,
    // while a loaded bundle is never replaced.
    if (myresources) return;
    // A missing bundle leaves myresources empty; readers of built-in sheets then log and fall back.
    myresources = Resources::LoadBundle("myresources");
    Log::Info("アセットバンドル読み込んだ");
    // Set whether or not a bundle was found. It tells that loading has been attempted, so code
    // that needs the data must still test myresources before using it.
    assetBundleComplete = true;
}

void MainController::Awake() {
    // Another object already holds the singleton, for instance when a scene containing this
    // component is loaded a second time. The newcomer's whole owner object is destroyed, not just
    // this component.
    if (Instance() != this) {
        if (SceneManager* scenes = SceneManager::Current()) scenes->Destroy(Owner());
        return;
    }
    if (SceneManager* scenes = SceneManager::Current()) scenes->DontDestroyOnLoad(Owner());
}

void MainController::Start() {
    // A duplicate that Awake has just marked for destruction may still get its Start call; it must
    // leave the shared bundle alone.
    if (Owner()->IsDestroyed()) return;
    loadResource();
}

// Without a sound manager the call does nothing, so buttons keep working in scenes or tests that
// have no sound.
void MainController::PlaySE(const std::string& name) {
    // Through the sound manager's channels, so these shortcuts share its queue, limits and mute.
    if (SoundManager* sound = SoundManager::Instance()) sound->playSE(name);
}

void MainController::PlaySE_mokuzai_btn() {
    PlaySE("hako_open2");
}
void MainController::PlaySE_mokuzai_open() {
    PlaySE("hako_open");
}
void MainController::PlaySE_panel_btn() {
    PlaySE("pura_btn");
}
// Uses the same clip as the panel button; replacing that clip changes both sounds.
void MainController::PlaySE_tetu_btn() {
    PlaySE("pura_btn");
}
void MainController::PlaySE_UI_btn() {
    PlaySE("serif_tap");
}
void MainController::PlaySE_UI_keybord() {
    PlaySE("keyboard1");
}
void MainController::PlaySE_UI_faild() {
    PlaySE("stage10_err");
}

}  // namespace vn
