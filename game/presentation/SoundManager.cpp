/*
 * Plays the game's music and effects by driving a set of SoundSource channels from per-frame
 * updates. Start loads the clip names, and a music request made before its clip is known waits in
 * a task. Music starts straight from playBGM, while effects pass through a queue that Update
 * empties by one name a frame. Volumes are recomputed each frame from the group volume, the clip's
 * factor and, for music, the fade or clip volume. Pausing collects the affected sources in
 * pauseList, and Update resumes them after MuteOff has raised a flag.
 */
#include "game/presentation/SoundManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/resources/ResourceBundle.h"
#include "platform/resources/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/task/TaskWait.h"

namespace vn {

// A second instance asks for its own destruction and returns before holds_channels is set, which
// is how OnDestroy knows to leave the live one's channels alone.
void SoundManager::Awake() {
    if (Instance() != this) {
        if (SceneManager* scenes = SceneManager::Current()) scenes->Destroy(Owner());
        return;
    }
    if (SceneManager* scenes = SceneManager::Current()) scenes->DontDestroyOnLoad(Owner());
    // The array's sources are all built on channel 0, so each one gets its own number here before
    // any sound is played.
    for (int channel = 0; channel < SE_CHANNEL_NUM; ++channel) seSources[channel] = SoundSource(channel);
    normalizeDic.clear();
    holds_channels = true;
}

void SoundManager::Start() {
    // Keeps a copy rejected in Awake from loading clips.
    if (Owner()->IsDestroyed()) return;
    isAwaken = true;
    // With nothing stored the default is OFF, so sound is on; any stored value other than OFF
    // mutes.
    if (SettingsStore* store = SettingsStore::Current())
        player_mute_ = store->GetString("MUTESETTING", "OFF") != "OFF";
    loadBGM("bgm");
    loadSE("se");
}

void SoundManager::OnDestroy() {
    // A copy that gave way never touched the channels; only the live one hands them back.
    if (!holds_channels) return;
    bgmSource.Stop();
    for (SoundSource& source : seSources) source.Stop();
}

void SoundManager::loadBGM(const std::string& bundle) {
    AddClips(bundle, true);
}

void SoundManager::loadSE(const std::string& bundle) {
    AddClips(bundle, false);
}

bool SoundManager::isLoaded(const std::string& bundle) const {
    return std::find(loadedAssetBundleList.begin(), loadedAssetBundleList.end(), bundle) !=
           loadedAssetBundleList.end();
}

// Registers clip names only. Music and effects share normalizeDic, so a name present in both has a
// single volume factor, and a factor that is already there is kept.
void SoundManager::AddClips(const std::string& bundle, bool music) {
    if (isLoaded(bundle)) return;
    // A folder is listed at once; there is nothing to wait for, so a bundle is never half loaded.
    const auto folder = Resources::FullPath("sound/" + bundle);
    if (!folder) return;
    const auto clips = ResourceBundle::FromFolder(bundle, *folder);
    if (!clips) return;
    loadedAssetBundleList.push_back(bundle);
    for (const std::string& name : clips->AssetNames()) {
        (music ? bgmDic : seDic).insert(name);
        if (!normalizeDic.try_emplace(name, 1.f).second) Log::Info(name + "追加済み");
        if (!music) loopCountSettingDic.try_emplace(name, 1);
    }
}

void SoundManager::playSE(const std::string& name, [[maybe_unused]] int loopCount) {
    if (std::find(seRequestQueue.begin(), seRequestQueue.end(), name) == seRequestQueue.end())
        seRequestQueue.push_back(name);
}

void SoundManager::stopSE(const std::string& name) {
    for (SoundSource& source : seSources)
        if (source.Clip() == name) source.Stop();
    // A request still waiting is dropped too, or the effect would start on a later Update.
    std::erase(seRequestQueue, name);
}

void SoundManager::stopSEAll() {
    seRequestQueue.clear();
    for (SoundSource& source : seSources) source.Stop();
}

bool SoundManager::playBGM(const std::string& name) {
    if (name.empty()) return false;
    if (!isAwaken || !bgmDic.contains(name)) {
        StartTask(RetryPlayBGM(name), "SoundManager.playBGM " + name);
        return true;
    }
    // Only music that is still going counts as already playing: after a stop the same clip starts
    // again, as a stage that faded its music out expects on the way back in.
    if (bgmSource.Clip() == name && bgmSource.IsPlaying()) return false;
    // Cancels a fade-out still running for the old music; otherwise UpdateMusic would go on to
    // fade and stop the new track.
    if (IsFadeStopping) {
        FadeDeltaTime = FadeOutSeconds;
        IsFadeStopping = false;
    }
    bgmSource.Stop();
    lastBgm = name;
    bgmSource.SetClip(name);
    bgmClipVol = 1;
    bgmSource.SetVolume(volumeBGM.vol * Factor(name));
    bgmSource.SetMute(volumeBGM.mute || player_mute_);
    bgmSource.Play();
    // During a pause the track is started and paused at once, so it stays silent until Resume
    // finds it in pauseList.
    if (isPause) {
        bgmSource.Pause();
        pauseList.push_back(&bgmSource);
    }
    return true;
}

// The name is taken by value because the task outlives the call that started it, and a reference
// could dangle.
Task SoundManager::RetryPlayBGM(std::string name) {
    // The retry goes on every frame (a bundle may still come); the log says so once.
    co_await WaitUntil([this, &name] {
        if (isAwaken && bgmDic.contains(name)) return true;
        if (reported.insert("bgm/" + name).second) Log::Warn("_playBGM()" + name);
        return false;
    });
    playBGM(name);
}

// The fade is set up after playBGM because that call sets the full volume; the final zero makes
// the track start silent. Music that is already playing is left as it is. The given time replaces
// FadeInSeconds for later use as well.
void SoundManager::playFadeBGM(const std::string& name, double seconds) {
    if (!playBGM(name)) return;
    FadeDeltaTime = 0;
    FadeInSeconds = seconds;
    IsFadePlaying = true;
    IsFadeStopping = false;
    bgmSource.SetVolume(0);
}

void SoundManager::stopBGM() {
    bgmSource.Stop();
}

void SoundManager::stopFadeBGM(double seconds) {
    if (!isAwaken || !bgmSource.HasClip()) return;
    FadeDeltaTime = 0;
    FadeOutSeconds = seconds;
    IsFadePlaying = false;
    IsFadeStopping = true;
}

void SoundManager::rePlayBGM() {
    playBGM(lastBgm);
}

// Values outside 0 to 1 are ignored. The new value is heard at the next update outside a fade and
// lasts until playBGM sets it back to 1.
void SoundManager::SetBGMClip(float volume) {
    if (isAwaken && bgmSource.HasClip() && volume >= 0 && volume <= 1) bgmClipVol = volume;
}

void SoundManager::setDefaultVolumeSE(const std::string& name, float volume) {
    if (isAwaken) normalizeDic[name] = std::max(volume, 0.f);
}

void SoundManager::setDefaultVolumeBGM(const std::string& name, float volume) {
    if (isAwaken) normalizeDic[name] = std::max(volume, 0.f);
}

void SoundManager::setDefaultLoopCountSE(const std::string& name, int count) {
    loopCountSettingDic[name] = count;
}

// A clip without an entry gives 0, so it is silent rather than at full volume.
float SoundManager::Factor(const std::string& clip) const {
    auto it = normalizeDic.find(clip);
    return it == normalizeDic.end() ? 0.f : it->second;
}

// Puts every known clip back to 1, including factors set through the setDefaultVolume calls.
void SoundManager::RebuildFactors() {
    normalizeDic.clear();
    for (const std::string& name : bgmDic) normalizeDic.emplace(name, 1.f);
    for (const std::string& name : seDic) normalizeDic.emplace(name, 1.f);
}

void SoundManager::Update() {
    UpdateMusic();
    UpdateEffects();
    // Taken even while paused: an effect asked for during an ad starts paused and resumes with the rest.
    if (!seRequestQueue.empty()) {
        const std::string name = std::move(seRequestQueue.front());
        seRequestQueue.pop_front();
        _play(name);
    }
    // MuteOff only lifts isPause and raises this flag; the sources resume here. A MuteOn in
    // between clears the flag, and they stay paused and listed.
    if (_fukkiAction) {
        _fukkiAction = false;
        Resume();
    }
}

void SoundManager::UpdateMusic() {
    bgmSource.SetMute(volumeBGM.mute || player_mute_);
    if (!bgmSource.HasClip()) return;
    if (!normalizeDic.contains(bgmSource.Clip())) {
        RebuildFactors();
        return;
    }
    // With a group volume of 0.8 and a factor of 1 the base is 0.8. Half a second into a 2 second
    // fade-in the rise is 0.25, giving 0.2; outside a fade a clip volume of 0.5 gives 0.4.
    const float base = volumeBGM.vol * Factor(bgmSource.Clip());
    const double dt = Time::DeltaTime();
    if (IsFadePlaying) {
        FadeDeltaTime += dt;
        if (FadeDeltaTime >= FadeInSeconds) {
            FadeDeltaTime = FadeInSeconds;
            IsFadePlaying = false;
        }
        // A zero-length fade is simply full volume, not 0/0.
        const double rise = FadeInSeconds > 0 ? FadeDeltaTime / FadeInSeconds : 1.0;
        bgmSource.SetVolume(base * float(rise));
    } else if (IsFadeStopping) {
        FadeDeltaTime += dt;
        // This test also covers a fade time of 0, which stops the music here and so never reaches
        // the division below.
        if (FadeDeltaTime >= FadeOutSeconds) {
            IsFadeStopping = false;
            bgmSource.Stop();
        } else {
            bgmSource.SetVolume(base * float(1 - FadeDeltaTime / FadeOutSeconds));
        }
    } else {
        bgmSource.SetVolume(base * bgmClipVol);
    }
}

void SoundManager::UpdateEffects() {
    for (SoundSource& source : seSources) {
        source.SetMute(volumeSE.mute || player_mute_);
        // Mute is applied even while paused, but volumes are left alone until the pause ends.
        if (!source.HasClip() || isPause) continue;
        source.SetVolume(Factor(source.Clip()) * volumeSE.vol);
    }
}

void SoundManager::_play(const std::string& name) {
    if (!seDic.contains(name)) {
        if (reported.insert("se/" + name).second)
            Log::Warn("SoundManager: no effect \"" + name + "\" in the sound bundles; not played");
        return;
    }
    for (SoundSource& source : seSources) {
        // Takes the first free channel. A paused clip still counts as playing, so its channel is
        // not reused and the clip can resume.
        if (source.IsPlaying()) continue;
        source.SetClip(name);
        source.SetVolume(Factor(name) * volumeSE.vol);
        source.SetMute(volumeSE.mute || player_mute_);
        if (!source.Play()) return;
        if (isPause) {
            source.Pause();
            pauseList.push_back(&source);
        }
        return;
    }
}

void SoundManager::MuteOn() {
    Log::Info("SoundManager.chudan?");
    if (isPause) return;
    Log::Info("SoundManager.中断処理します");
    isPause = true;
    if (bgmSource.IsPlaying() && !bgmSource.IsPaused()) {
        bgmSource.Pause();
        pauseList.push_back(&bgmSource);
    }
    for (SoundSource& source : seSources) {
        // Sources already paused are skipped, so a MuteOn that comes before the pending resume
        // does not list them twice.
        if (!source.HasClip() || !source.IsPlaying() || source.IsPaused()) continue;
        source.Pause();
        pauseList.push_back(&source);
    }
    Log::Info("停止したサウンド数" + std::to_string(pauseList.size()));
    _fukkiAction = false;
}

void SoundManager::MuteOff() {
    Log::Info("SoundManager.fukki?");
    if (!isPause) return;
    Log::Info("SoundManager.復帰処理します");
    isPause = false;
    _fukkiAction = true;
}

void SoundManager::SetSoundOn(bool on) {
    player_mute_ = !on;
    if (SettingsStore* store = SettingsStore::Current()) {
        store->SetString("MUTESETTING", on ? "OFF" : "ON");
        if (!store->Save())
            Log::Warn("SoundManager: the sound switch could not be stored; it holds until the game ends");
    }
    ApplyMute();
    // A full-screen ad leaves the sound paused for a player who had it off; the switch brings it back.
    if (on) MuteOff();
}

// Uses the same mute rule as UpdateMusic and UpdateEffects, which set it again every frame; if the
// rules differed, the next update would undo this one.
void SoundManager::ApplyMute() {
    bgmSource.SetMute(volumeBGM.mute || player_mute_);
    for (SoundSource& source : seSources) source.SetMute(volumeSE.mute || player_mute_);
}

void SoundManager::Resume() {
    // The pointers refer to members of this object, so they stay valid as long as the manager
    // does.
    for (SoundSource* source : pauseList) {
        Log::Info("サウンドのネーム" + source->Clip());
        source->UnPause();
    }
    pauseList.clear();
}

}  // namespace vn
