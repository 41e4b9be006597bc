#pragma once
#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/app/Singleton.h"
#include "game/presentation/SoundSource.h"
#include "game/presentation/SoundVolume.h"
#include "platform/audio/AudioBackend.h"
#include "platform/task/Task.h"

namespace vn {

// The game's own sound: one looping music source and 15 effect channels on the engine's numbered
// channels, fed from the sound bundles "bgm" and "se" (content/sound/<bundle>/). Effect requests are
// collapsed: a name already waiting is not queued again, one queued effect starts per frame, and a
// request finding all 15 channels busy is dropped. MuteOn/MuteOff pause and resume it all around a
// full-screen ad. One instance for the whole run; it outlives scene loads.
class SoundManager : public Singleton<SoundManager> {
  public:
    static constexpr int SE_CHANNEL_NUM = 15;
    static constexpr int BGM_CHANNEL = AudioBackend::kMusicChannel;
    static_assert(SE_CHANNEL_NUM <= BGM_CHANNEL, "the effects and the music need channels of their own");

    SoundVolume volumeSE;
    SoundVolume volumeBGM;
    double FadeInSeconds = 1;
    double FadeOutSeconds = 1;
    bool IsFadePlaying = false;
    bool IsFadeStopping = false;
    double FadeDeltaTime = 0;
    float bgmClipVol = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void loadBGM(const std::string& bundle);
    void loadSE(const std::string& bundle);
    bool isLoaded(const std::string& bundle) const;

    // loopCount 0 is the clip's default count; every effect plays once (nothing repeats an effect).
    void playSE(const std::string& name, int loopCount = 0);
    void stopSE(const std::string& name);
    void stopSEAll();

    // False for an empty name or the music already playing; true when it starts, or will start once
    // the manager has started and the clip is loaded.
    bool playBGM(const std::string& name);
    void playFadeBGM(const std::string& name, double seconds);
    void stopBGM();
    void stopFadeBGM(double seconds);
    void rePlayBGM();
    void SetBGMClip(float volume);

    void setDefaultVolumeSE(const std::string& name, float volume);
    void setDefaultVolumeBGM(const std::string& name, float volume);
    void setDefaultLoopCountSE(const std::string& name, int count);

    void MuteOn();
    void MuteOff();

    // The player's sound switch, kept in the settings store as "MUTESETTING" ("OFF" = sound on) and
    // heard at once. It silences rather than pauses, so nothing piles up to burst out when sound
    // returns, and the pause around an ad leaves it as it is.
    bool SoundOn() const { return !player_mute_; }
    void SetSoundOn(bool on);

    bool IsAwaken() const { return isAwaken; }
    bool IsPause() const { return isPause; }
    const std::string& LastBgm() const { return lastBgm; }
    const SoundSource& BgmSource() const { return bgmSource; }
    const SoundSource& SeSource(int channel) const { return seSources.at(channel); }
    const std::deque<std::string>& RequestQueue() const { return seRequestQueue; }

  private:
    void AddClips(const std::string& bundle, bool music);
    float Factor(const std::string& clip) const;
    void RebuildFactors();
    void UpdateMusic();
    void UpdateEffects();
    void _play(const std::string& name);
    void Resume();
    void ApplyMute();
    Task RetryPlayBGM(std::string name);

    bool isAwaken = false;
    bool isPause = false;
    bool _fukkiAction = false;
    std::string lastBgm;
    SoundSource bgmSource{BGM_CHANNEL, true};
    std::array<SoundSource, SE_CHANNEL_NUM> seSources;
    std::deque<std::string> seRequestQueue;
    std::vector<SoundSource*> pauseList;
    std::map<std::string, float> normalizeDic;  // per-clip volume factor, music and effects alike
    std::map<std::string, int> loopCountSettingDic;
    std::set<std::string> bgmDic;
    std::set<std::string> seDic;
    std::vector<std::string> loadedAssetBundleList;
    std::set<std::string> reported;  // names already logged as missing
    bool holds_channels = false;     // this is the instance that drives the channels
    bool player_mute_ = false;
};

}  // namespace vn
