/*
 * Forwards each static call to the sound manager, looked up afresh every time so that no pointer
 * is kept between scenes. Going to the background and showing an ad use the same mute, but only
 * the return from an ad consults the stored setting.
 */
#include "game/engine/GameSound.h"

#include "game/presentation/SoundManager.h"
#include "platform/core/SceneManager.h"
#include "platform/store/SettingsStore.h"

namespace vn {

namespace {

// The scene manager is tested first, so the sound manager's instance is not asked for while none
// is current.
SoundManager* Sound() {
    return SceneManager::Current() ? SoundManager::Instance() : nullptr;
}

}  // namespace

void GameSound::PlaySE(const std::string& name) {
    if (SoundManager* sound = Sound()) sound->playSE(name);
}

void GameSound::StopSE(const std::string& name) {
    if (SoundManager* sound = Sound()) sound->stopSE(name);
}

void GameSound::PlayBGM(const std::string& name) {
    if (SoundManager* sound = Sound()) sound->playBGM(name);
}

void GameSound::StopFadeBGM(double seconds) {
    if (SoundManager* sound = Sound()) sound->stopFadeBGM(seconds);
}

std::string GameSound::PlayingBGM() {
    SoundManager* sound = Sound();
    return sound && sound->BgmSource().IsPlaying() ? sound->BgmSource().Clip() : std::string();
}

void GameSound::PauseAll() {
    if (SoundManager* sound = Sound()) sound->MuteOn();
}

void GameSound::ResumeAll() {
    if (SoundManager* sound = Sound()) sound->MuteOff();
}

void GameSound::PauseForAd() {
    if (SoundManager* sound = Sound()) sound->MuteOn();
}

void GameSound::RestoreAfterAd() {
    SoundManager* sound = Sound();
    if (!sound) return;
    SettingsStore* store = SettingsStore::Current();
    // Without a store or a saved value sound counts as on; any value other than "OFF" keeps the
    // mute.
    if (!store || store->GetString("MUTESETTING", "OFF") == "OFF")
        sound->MuteOff();
    else
        sound->MuteOn();
}

}  // namespace vn
