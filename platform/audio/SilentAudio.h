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
// clock Update is given, and a pause stops that clock for it. The game behaves the
// same with or without a sound card, and tests can step through a sound's life without waiting.
class SilentAudio : public AudioBackend {
  public:
    explicit SilentAudio(std::string sound_root_dir);

    bool ChannelPlay(int channel, const std::string& name, bool loop, float volume) override;
    void ChannelStop(int channel) override;
    void ChannelSetVolume(int channel, float volume) override;
    bool ChannelIsPlaying(int channel) const override;
    bool ChannelIsPaused(int channel) const override;
    std::string ChannelClip(int channel) const override;
    void ChannelPause(int channel) override;
    void ChannelResume(int channel) override;
    float ChannelVolume(int channel) const;
    bool ChannelLoops(int channel) const;

    void Update(double realtime) override;

  private:
    struct Voice {
        std::string name;
        double length = 0;
        double elapsed = 0;
        bool loop = false;
        bool paused = false;
        float volume = 1;
    };

    std::optional<Voice> Start(const SoundLibrary::Clip& clip, bool loop, float volume);
    std::optional<double> Length(const SoundLibrary::Clip& clip);
    void Advance(double dt);
    static bool Run(Voice& voice, double dt);

    SoundLibrary library_;
    std::map<std::string, std::optional<double>> lengths_;  // by path; nullopt = does not decode
    std::array<std::optional<Voice>, kChannels> channels_;
    std::optional<double> last_time_;
};

}  // namespace vn
