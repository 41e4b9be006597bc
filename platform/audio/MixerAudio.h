#pragma once
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/render/SdlContext.h"

namespace vn {

// SDL_mixer on the default audio device; SDL channels 0 .. kChannels - 1 are the numbered channels.
class MixerAudio : public AudioBackend {
  public:
    // nullptr and `error` when SDL audio or the device cannot be opened.
    static std::unique_ptr<MixerAudio> Open(std::string sound_root_dir, std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool ChannelPlay(int channel, const std::string& name, bool loop, float volume) override;
    void ChannelStop(int channel) override;
    void ChannelSetVolume(int channel, float volume) override;
    bool ChannelIsPlaying(int channel) const override;
    bool ChannelIsPaused(int channel) const override;
    std::string ChannelClip(int channel) const override;
    void ChannelPause(int channel) override;
    void ChannelResume(int channel) override;

    void Update(double realtime) override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    struct Voice {
        std::string name;
        float volume = 1;
        bool paused = false;
    };

    MixerAudio(std::string sound_root_dir, SdlContext audio, SdlContext mixer);
    Mix_Chunk* Chunk(const SoundLibrary::Clip& clip);
    bool Start(int sdl_channel, const SoundLibrary::Clip& clip, bool loop, float volume);
    static int Scaled(float volume);

    SdlContext audio_;
    SdlContext mixer_;
    SoundLibrary library_;
    std::map<std::string, ChunkPtr> chunks_;  // by path; null = does not decode
    std::array<Voice, kChannels> voices_;     // by SDL channel
};

}  // namespace vn
