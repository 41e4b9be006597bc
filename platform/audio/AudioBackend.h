#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace vn {

enum class MusicFade { None, In, Out };

// Sound for the game: named effects (<root>/se/NAME.wav|ogg), one music track (<root>/bgm/NAME.ogg|wav)
// with fades, numbered channels the game's own sound manager drives, and pause/resume of everything.
// Two implementations keep the same state machine: SDL_mixer, and a silent one that only keeps time
// (used when there is no audio device, and by tests). A name with no file logs once and plays nothing.
//
// "Playing" means a clip has been started and has not ended or been stopped; a paused clip is still
// playing, as SDL_mixer counts it.
class AudioBackend {
  public:
    static constexpr int kChannels = 16;      // the numbered channels, 0 .. kChannels - 1
    static constexpr int kEffectVoices = 16;  // effects at once; the oldest gives way to a new one
    static constexpr std::size_t kRecentlyPlayedKept = 64;

    virtual ~AudioBackend() = default;

    // The engine's audio, installed by the engine (game code plays sounds through it); none before.
    static AudioBackend* Current();
    static void SetCurrent(AudioBackend* audio);

    // An effect from se/. Ignored while everything is paused (it would be heard late).
    virtual void PlaySound(const std::string& name, float volume = 1) = 0;
    // Stops every effect of that name still sounding (a button restarting its own click).
    virtual void StopSound(const std::string& name) = 0;
    virtual bool SoundPlaying(const std::string& name) const = 0;

    // A track from bgm/, replacing (and restarting) whatever plays. While everything is paused it
    // starts paused.
    virtual void PlayMusic(const std::string& name, double fade_in_seconds = 0, bool loop = true) = 0;
    virtual void StopMusic(double fade_out_seconds = 0) = 0;
    virtual bool MusicPlaying() const = 0;
    virtual MusicFade MusicFading() const = 0;
    // The track playing (fading out included), or empty.
    virtual std::string CurrentMusic() const = 0;

    virtual void PauseAll() = 0;
    // Resumes what PauseAll paused; a channel paused on its own stays paused.
    virtual void ResumeAll() = 0;
    virtual bool AllPaused() const = 0;

    int ChannelCount() const { return kChannels; }
    // A clip from se/ (or bgm/ when se/ has no such name) on one channel, replacing what it held.
    // False when the channel does not exist or the clip cannot play.
    virtual bool ChannelPlay(int channel, const std::string& name, bool loop, float volume) = 0;
    virtual void ChannelStop(int channel) = 0;
    virtual void ChannelSetVolume(int channel, float volume) = 0;
    virtual bool ChannelIsPlaying(int channel) const = 0;
    virtual bool ChannelIsPaused(int channel) const = 0;
    // The clip the channel plays, or empty once it has ended.
    virtual std::string ChannelClip(int channel) const = 0;
    virtual void ChannelPause(int channel) = 0;
    virtual void ChannelResume(int channel) = 0;

    // Scales every effect, channel and the music; 0..1.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    // Called once a frame with the real (unscaled) time in seconds: ends clips, advances fades.
    virtual void Update(double realtime) = 0;

    // What started playing, oldest first, as "se/NAME" or "bgm/NAME"; the last kRecentlyPlayedKept.
    std::vector<std::string> RecentlyPlayed() const { return {recent_.begin(), recent_.end()}; }
    void ClearRecentlyPlayed() { recent_.clear(); }

  protected:
    void RecordPlayed(std::string entry);
    // True for a numbered channel; logs the caller's mistake otherwise.
    static bool ValidChannel(int channel);
    static float ClampVolume(float volume);

  private:
    std::deque<std::string> recent_;
};

// SDL_mixer on the default device; without one, one log line and the silent backend.
std::unique_ptr<AudioBackend> CreateAudio(const std::string& sound_root_dir);
std::unique_ptr<AudioBackend> CreateSilentAudio(const std::string& sound_root_dir);

}  // namespace vn
