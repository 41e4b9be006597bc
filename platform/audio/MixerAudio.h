#pragma once
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/render/SdlContext.h"

namespace vn {

// SDL_mixer on the default audio device. SDL channels 0 .. kChannels - 1 are the numbered channels;
// the effects take the ones after them, so an effect never lands on a channel the game drives.
class MixerAudio : public AudioBackend {
  public:
    // nullptr and `error` when SDL audio or the device cannot be opened.
    static std::unique_ptr<MixerAudio> Open(std::string sound_root_dir, std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlaySound(const std::string& name, float volume = 1) override;
    void StopSound(const std::string& name) override;
    bool SoundPlaying(const std::string& name) const override;
    void PlayMusic(const std::string& name, double fade_in_seconds = 0, bool loop = true) override;
    void StopMusic(double fade_out_seconds = 0) override;
    bool MusicPlaying() const override;
    MusicFade MusicFading() const override;
    std::string CurrentMusic() const override;

    void PauseAll() override;
    void ResumeAll() override;
    bool AllPaused() const override { return all_paused_; }

    bool ChannelPlay(int channel, const std::string& name, bool loop, float volume) override;
    void ChannelStop(int channel) override;
    void ChannelSetVolume(int channel, float volume) override;
    bool ChannelIsPlaying(int channel) const override;
    bool ChannelIsPaused(int channel) const override;
    std::string ChannelClip(int channel) const override;
    void ChannelPause(int channel) override;
    void ChannelResume(int channel) override;

    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }

    void Update(double realtime) override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    };
    struct MusicDeleter {
        void operator()(Mix_Music* p) const { Mix_FreeMusic(p); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

    struct Voice {
        std::string name;
        float volume = 1;
        bool paused = false;  // paused on its own, not by PauseAll
        std::uint64_t started = 0;
    };
    static constexpr int kVoices = kChannels + kEffectVoices;

    MixerAudio(std::string sound_root_dir, SdlContext audio, SdlContext mixer);
    Mix_Chunk* Chunk(const SoundLibrary::Clip& clip);
    bool Start(int sdl_channel, const SoundLibrary::Clip& clip, bool loop, float volume);
    int FreeEffectChannel() const;
    int Scaled(float volume) const;
    void HaltMusic();

    SdlContext audio_;
    SdlContext mixer_;
    SoundLibrary library_;
    std::map<std::string, ChunkPtr> chunks_;  // by path; null = does not decode
    MusicPtr music_;
    std::string music_name_;
    std::array<Voice, kVoices> voices_;  // by SDL channel
    bool all_paused_ = false;
    float master_ = 1;
    std::uint64_t starts_ = 0;
};

}  // namespace vn
