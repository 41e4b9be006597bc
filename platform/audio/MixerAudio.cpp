#include "platform/audio/MixerAudio.h"

#include <cmath>

#include "platform/core/Log.h"

namespace vn {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

int Milliseconds(double seconds) {
    return int(std::lround(seconds * 1000));
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string sound_root_dir, std::string& error) {
    SdlContext audio(SdlContext::Part::Audio);
    if (!audio.Held()) {
        error = "SDL audio: " + audio.Error();
        return nullptr;
    }
    SdlContext mixer(SdlContext::Part::Mixer);
    if (!mixer.Held()) {
        error = "SDL_mixer: " + mixer.Error();
        return nullptr;
    }
    if (!mixer.Error().empty()) Log::Warn("audio: SDL_mixer: " + mixer.Error());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        error = std::string("Mix_OpenAudio: ") + Mix_GetError();
        return nullptr;
    }
    if (Mix_AllocateChannels(kVoices) != kVoices) {
        error = std::string("Mix_AllocateChannels: ") + Mix_GetError();
        Mix_CloseAudio();
        return nullptr;
    }
    return std::unique_ptr<MixerAudio>(
        new MixerAudio(std::move(sound_root_dir), std::move(audio), std::move(mixer)));
}

MixerAudio::MixerAudio(std::string sound_root_dir, SdlContext audio, SdlContext mixer)
    : audio_(std::move(audio)), mixer_(std::move(mixer)), library_(std::move(sound_root_dir)) {}

MixerAudio::~MixerAudio() {
    // Chunks and music may only be freed once nothing plays them.
    Mix_HaltChannel(-1);
    HaltMusic();
    chunks_.clear();
    Mix_CloseAudio();
}

int MixerAudio::Scaled(float volume) const {
    return int(std::lround(ClampVolume(volume) * master_ * MIX_MAX_VOLUME));
}

Mix_Chunk* MixerAudio::Chunk(const SoundLibrary::Clip& clip) {
    if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second.get();
    ChunkPtr chunk{Mix_LoadWAV(clip.path.c_str())};
    if (!chunk) library_.ReportBroken(clip, Mix_GetError());
    return chunks_.emplace(clip.path, std::move(chunk)).first->second.get();
}

bool MixerAudio::Start(int sdl_channel, const SoundLibrary::Clip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return false;
    // The volume goes on before the sound starts, so it never begins at the channel's old level.
    Mix_Volume(sdl_channel, Scaled(volume));
    if (Mix_PlayChannel(sdl_channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warn("audio: cannot play " + clip.path + ": " + Mix_GetError());
        return false;
    }
    if (all_paused_) Mix_Pause(sdl_channel);
    voices_[sdl_channel] = Voice{clip.name, ClampVolume(volume), false, ++starts_};
    RecordPlayed(clip.Entry());
    return true;
}

int MixerAudio::FreeEffectChannel() const {
    int oldest = kChannels;
    for (int ch = kChannels; ch < kVoices; ++ch) {
        if (!Mix_Playing(ch)) return ch;
        if (voices_[ch].started < voices_[oldest].started) oldest = ch;
    }
    return oldest;
}

void MixerAudio::PlaySound(const std::string& name, float volume) {
    if (all_paused_) return;
    const auto clip = library_.Find(SoundLibrary::Kind::Effect, name);
    if (!clip || !Chunk(*clip)) return;
    const int channel = FreeEffectChannel();
    Mix_HaltChannel(channel);
    Start(channel, *clip, false, volume);
}

void MixerAudio::StopSound(const std::string& name) {
    for (int ch = kChannels; ch < kVoices; ++ch)
        if (Mix_Playing(ch) && voices_[ch].name == name) {
            Mix_HaltChannel(ch);
            voices_[ch] = Voice{};
        }
}

bool MixerAudio::SoundPlaying(const std::string& name) const {
    for (int ch = kChannels; ch < kVoices; ++ch)
        if (Mix_Playing(ch) && voices_[ch].name == name) return true;
    return false;
}

void MixerAudio::HaltMusic() {
    Mix_HaltMusic();
    music_.reset();
    music_name_.clear();
}

void MixerAudio::PlayMusic(const std::string& name, double fade_in_seconds, bool loop) {
    HaltMusic();
    const auto clip = library_.Find(SoundLibrary::Kind::Music, name);
    if (!clip) return;
    MusicPtr music{Mix_LoadMUS(clip->path.c_str())};
    if (!music) {
        library_.ReportBroken(*clip, Mix_GetError());
        return;
    }
    Mix_VolumeMusic(Scaled(1));
    const int loops = loop ? -1 : 1;
    const int started = fade_in_seconds > 0
                            ? Mix_FadeInMusic(music.get(), loops, Milliseconds(fade_in_seconds))
                            : Mix_PlayMusic(music.get(), loops);
    if (started != 0) {
        Log::Warn("audio: cannot play " + clip->path + ": " + Mix_GetError());
        return;
    }
    if (all_paused_) Mix_PauseMusic();
    music_ = std::move(music);
    music_name_ = clip->name;
    RecordPlayed(clip->Entry());
}

void MixerAudio::StopMusic(double fade_out_seconds) {
    if (!music_) return;
    // Mix_FadeOutMusic returns 1 once the fade is under way.
    if (fade_out_seconds <= 0 || Mix_FadeOutMusic(Milliseconds(fade_out_seconds)) != 1) HaltMusic();
}

bool MixerAudio::MusicPlaying() const {
    return music_ && Mix_PlayingMusic() != 0;
}

MusicFade MixerAudio::MusicFading() const {
    if (!MusicPlaying()) return MusicFade::None;
    switch (Mix_FadingMusic()) {
        case MIX_FADING_IN:
            return MusicFade::In;
        case MIX_FADING_OUT:
            return MusicFade::Out;
        case MIX_NO_FADING:
            break;
    }
    return MusicFade::None;
}

std::string MixerAudio::CurrentMusic() const {
    return MusicPlaying() ? music_name_ : std::string();
}

void MixerAudio::PauseAll() {
    all_paused_ = true;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudio::ResumeAll() {
    all_paused_ = false;
    for (int ch = 0; ch < kVoices; ++ch)
        if (!voices_[ch].paused) Mix_Resume(ch);
    Mix_ResumeMusic();
}

bool MixerAudio::ChannelPlay(int channel, const std::string& name, bool loop, float volume) {
    if (!ValidChannel(channel)) return false;
    Mix_HaltChannel(channel);
    voices_[channel] = Voice{};
    const auto clip = library_.FindAny(name);
    return clip && Start(channel, *clip, loop, volume);
}

void MixerAudio::ChannelStop(int channel) {
    if (!ValidChannel(channel)) return;
    Mix_HaltChannel(channel);
    voices_[channel] = Voice{};
}

void MixerAudio::ChannelSetVolume(int channel, float volume) {
    if (!ValidChannel(channel)) return;
    voices_[channel].volume = ClampVolume(volume);
    Mix_Volume(channel, Scaled(volume));
}

bool MixerAudio::ChannelIsPlaying(int channel) const {
    return channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

bool MixerAudio::ChannelIsPaused(int channel) const {
    return ChannelIsPlaying(channel) && (voices_[channel].paused || all_paused_);
}

std::string MixerAudio::ChannelClip(int channel) const {
    return ChannelIsPlaying(channel) ? voices_[channel].name : std::string();
}

void MixerAudio::ChannelPause(int channel) {
    if (!ValidChannel(channel) || !Mix_Playing(channel)) return;
    voices_[channel].paused = true;
    Mix_Pause(channel);
}

void MixerAudio::ChannelResume(int channel) {
    if (!ValidChannel(channel)) return;
    voices_[channel].paused = false;
    if (!all_paused_) Mix_Resume(channel);
}

void MixerAudio::SetMasterVolume(float volume) {
    master_ = ClampVolume(volume);
    for (int ch = 0; ch < kVoices; ++ch) Mix_Volume(ch, Scaled(voices_[ch].volume));
    Mix_VolumeMusic(Scaled(1));
}

void MixerAudio::Update(double) {
    // A track that ended or faded out is freed here, on our thread; never inside SDL_mixer's callback.
    if (music_ && !Mix_PlayingMusic()) HaltMusic();
}

}  // namespace vn
