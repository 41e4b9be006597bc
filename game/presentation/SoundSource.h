#pragma once
#include <string>

namespace vn {

// One numbered channel of the engine's audio as the sound manager drives it: the clip stays assigned
// after it ends (so "has a clip" and "is playing" are two questions), and mute and volume are kept
// here and applied together. Without a running engine every call does nothing.
class SoundSource {
  public:
    explicit SoundSource(int channel = 0, bool loop = false) : channel_(channel), loop_(loop) {}

    int Channel() const { return channel_; }
    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip) { clip_ = std::move(clip); }
    bool HasClip() const { return !clip_.empty(); }

    // Starts the clip from its beginning; false when it cannot play.
    bool Play();
    void Stop();
    // Paused on its own account; a paused clip still counts as playing.
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_ && IsPlaying(); }

    void SetVolume(float volume);
    void SetMute(bool mute);
    float Volume() const { return volume_; }

  private:
    void Apply();

    int channel_;
    bool loop_;
    std::string clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
};

}  // namespace vn
