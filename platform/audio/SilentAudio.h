#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLibrary.h"

namespace vn {

// Plays nothing but keeps the state a real mixer would: each clip runs for its file's length on the
// clock Update is given, pauses stop that clock for it, fades take their time. The game behaves the
// same with or without a sound card, and tests can step through a sound's life without waiting.
class SilentAudio : public AudioBackend {
  public:
    explicit SilentAudio(std::string sound_root_dir);

    void PlaySound(const std::string& name, float volume = 1) override;
    void StopSound(const std::string& name) override;
    bool SoundPlaying(const std::string& name) const override;
    void PlayMusic(const std::string& name, double fade_in_seconds = 0, bool loop = true) override;
    void StopMusic(double fade_out_seconds = 0) override;
    bool MusicPlaying() const override { return music_.has_value(); }
    MusicFade MusicFading() const override;
    std::string CurrentMusic() const override { return music_ ? music_->voice.name : std::string(); }
    // The music's loudness right now, fades included (0..1, before the master volume).
    float MusicVolume() const;

    void PauseAll() override { all_paused_ = true; }
    void ResumeAll() override { all_paused_ = false; }
    bool AllPaused() const override { return all_paused_; }

    bool ChannelPlay(int channel, const std::string& name, bool loop, float volume) override;
    void ChannelStop(int channel) override;
    void ChannelSetVolume(int channel, float volume) override;
    bool ChannelIsPlaying(int channel) const override;
    bool ChannelIsPaused(int channel) const override;
    std::string ChannelClip(int channel) const override;
    void ChannelPause(int channel) override;
    void ChannelResume(int channel) override;
    float ChannelVolume(int channel) const;

    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }

    void Update(double realtime) override;

    int EffectsPlaying() const;

  private:
    struct Voice {
        std::string name;
        double length = 0;
        double elapsed = 0;
        bool loop = false;
        bool paused = false;
        float volume = 1;
        std::uint64_t started = 0;  // order of starting, so the oldest effect gives way
    };
    struct Music {
        Voice voice;
        MusicFade fade = MusicFade::None;
        double fade_length = 0;
        double fade_elapsed = 0;
        float fade_from = 1;  // loudness when the fade began
    };

    std::optional<Voice> Start(const SoundLibrary::Clip& clip, bool loop, float volume);
    std::optional<double> Length(const SoundLibrary::Clip& clip);
    void Advance(double dt);
    static bool Run(Voice& voice, double dt);

    SoundLibrary library_;
    std::map<std::string, std::optional<double>> lengths_;  // by path; nullopt = does not decode
    std::array<std::optional<Voice>, kChannels> channels_;
    std::array<std::optional<Voice>, kEffectVoices> effects_;
    std::optional<Music> music_;
    bool all_paused_ = false;
    float master_ = 1;
    std::optional<double> last_time_;
    std::uint64_t starts_ = 0;
};

}  // namespace vn
