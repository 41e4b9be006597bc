#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vn {

// The numbered channels a sound manager drives (<root>/se/NAME.wav|ogg, else <root>/bgm/NAME.ogg|wav),
// one clip each, with volume and pause. Two implementations keep the same state machine: SDL_mixer,
// and a silent one that only keeps time (used when there is no audio device, and by tests). A name
// with no file logs once and plays nothing.
//
// "Playing" means a clip has been started and has not ended or been stopped; a paused clip is still
// playing, as SDL_mixer counts it.
class AudioBackend {
  public:
    static constexpr int kChannels = 16;  // the numbered channels, 0 .. kChannels - 1
    // The channel the music goes on, by agreement with the sound manager, so the music playing can
    // be asked for here.
    static constexpr int kMusicChannel = kChannels - 1;
    static constexpr std::size_t kRecentlyPlayedKept = 64;

    virtual ~AudioBackend() = default;

    // The engine's audio, installed by the engine; none before.
    static AudioBackend* Current();
    static void SetCurrent(AudioBackend* audio);

    int ChannelCount() const { return kChannels; }
    // A clip on one channel, replacing what it held. False when the channel does not exist or the
    // clip cannot play.
    virtual bool ChannelPlay(int channel, const std::string& name, bool loop, float volume) = 0;
    virtual void ChannelStop(int channel) = 0;
    virtual void ChannelSetVolume(int channel, float volume) = 0;
    virtual bool ChannelIsPlaying(int channel) const = 0;
    virtual bool ChannelIsPaused(int channel) const = 0;
    // The clip the channel plays, or empty once it has ended.
    virtual std::string ChannelClip(int channel) const = 0;
    virtual void ChannelPause(int channel) = 0;
    virtual void ChannelResume(int channel) = 0;

    // The music playing now (paused included), or empty.
    std::string CurrentMusic() const { return ChannelClip(kMusicChannel); }

    // Called once a frame with the real (unscaled) time in seconds: ends clips.
    virtual void Update(double realtime) = 0;

    // What started playing, oldest first, as "se/NAME" or "bgm/NAME"; the last kRecentlyPlayedKept.
    std::vector<std::string> RecentlyPlayed() const { return {recent_.begin(), recent_.end()}; }
    void ClearRecentlyPlayed() { recent_.clear(); }

    // Called with "se/NAME" or "bgm/NAME" each time a clip starts; returns an id for removal.
    using StartListener = std::function<void(const std::string& entry)>;
    int AddStartListener(StartListener listener);
    void RemoveStartListener(int id);

  protected:
    void RecordPlayed(std::string entry);
    // True for a numbered channel; logs the caller's mistake otherwise.
    static bool ValidChannel(int channel);
    static float ClampVolume(float volume);

  private:
    std::deque<std::string> recent_;
    std::map<int, StartListener> start_listeners_;
    int next_listener_ = 1;
};

// The audio device is platform/audio/DeviceAudio.h's CreateAudio, in its own library.
std::unique_ptr<AudioBackend> CreateSilentAudio(const std::string& sound_root_dir);

}  // namespace vn
