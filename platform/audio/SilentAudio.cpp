#include "platform/audio/SilentAudio.h"

#include <algorithm>

#include "platform/audio/ClipLength.h"
#include "platform/core/Log.h"

namespace vn {

// Moves a voice on by dt; false once it has played to its end.
bool SilentAudio::Run(Voice& voice, double dt) {
    if (voice.paused) return true;
    voice.elapsed += dt;
    return voice.loop || voice.elapsed < voice.length;
}

SilentAudio::SilentAudio(std::string sound_root_dir) : library_(std::move(sound_root_dir)) {}

std::optional<double> SilentAudio::Length(const SoundLibrary::Clip& clip) {
    if (auto it = lengths_.find(clip.path); it != lengths_.end()) return it->second;
    std::string error;
    std::optional<double> length = ClipLength(clip.path, error);
    if (!length) library_.ReportBroken(clip, error);
    lengths_.emplace(clip.path, length);
    return length;
}

std::optional<SilentAudio::Voice> SilentAudio::Start(const SoundLibrary::Clip& clip, bool loop,
                                                     float volume) {
    const std::optional<double> length = Length(clip);
    if (!length) return std::nullopt;
    Voice voice;
    voice.name = clip.name;
    voice.length = *length;
    voice.loop = loop;
    voice.volume = ClampVolume(volume);
    voice.started = ++starts_;
    RecordPlayed(clip.Entry());
    return voice;
}

void SilentAudio::PlaySound(const std::string& name, float volume) {
    if (all_paused_) return;
    const auto clip = library_.Find(SoundLibrary::Kind::Effect, name);
    if (!clip) return;
    auto voice = Start(*clip, false, volume);
    if (!voice) return;
    auto slot = std::find_if(effects_.begin(), effects_.end(), [](const auto& v) { return !v.has_value(); });
    if (slot == effects_.end())
        slot = std::min_element(effects_.begin(), effects_.end(),
                                [](const auto& a, const auto& b) { return a->started < b->started; });
    *slot = std::move(voice);
}

void SilentAudio::StopSound(const std::string& name) {
    for (auto& voice : effects_)
        if (voice && voice->name == name) voice.reset();
}

bool SilentAudio::SoundPlaying(const std::string& name) const {
    return std::any_of(effects_.begin(), effects_.end(),
                       [&](const auto& voice) { return voice && voice->name == name; });
}

void SilentAudio::PlayMusic(const std::string& name, double fade_in_seconds, bool loop) {
    music_.reset();  // as with SDL_mixer, the old track stops even when the new one cannot start
    const auto clip = library_.Find(SoundLibrary::Kind::Music, name);
    if (!clip) return;
    auto voice = Start(*clip, loop, 1);
    if (!voice) return;
    music_ = Music{*voice};
    if (fade_in_seconds > 0) {
        music_->fade = MusicFade::In;
        music_->fade_length = fade_in_seconds;
        music_->fade_from = 0;
    }
}

float SilentAudio::MusicVolume() const {
    if (!music_) return 0;
    const double t = music_->fade_length > 0 ? music_->fade_elapsed / music_->fade_length : 1;
    switch (music_->fade) {
        case MusicFade::In:
            return ClampVolume(float(t));
        case MusicFade::Out:
            return ClampVolume(music_->fade_from - float(t));
        case MusicFade::None:
            break;
    }
    return 1;
}

void SilentAudio::StopMusic(double fade_out_seconds) {
    if (!music_) return;
    if (fade_out_seconds <= 0) {
        music_.reset();
        return;
    }
    // Like SDL_mixer, a fade-out falls at one rate from wherever the loudness is now.
    const float now = MusicVolume();
    music_->fade = MusicFade::Out;
    music_->fade_from = now;
    music_->fade_length = fade_out_seconds;
    music_->fade_elapsed = 0;
}

MusicFade SilentAudio::MusicFading() const {
    return music_ ? music_->fade : MusicFade::None;
}

bool SilentAudio::ChannelPlay(int channel, const std::string& name, bool loop, float volume) {
    if (!ValidChannel(channel)) return false;
    channels_[channel].reset();
    const auto clip = library_.FindAny(name);
    if (!clip) return false;
    channels_[channel] = Start(*clip, loop, volume);
    return channels_[channel].has_value();
}

void SilentAudio::ChannelStop(int channel) {
    if (ValidChannel(channel)) channels_[channel].reset();
}

void SilentAudio::ChannelSetVolume(int channel, float volume) {
    if (ValidChannel(channel) && channels_[channel]) channels_[channel]->volume = ClampVolume(volume);
}

float SilentAudio::ChannelVolume(int channel) const {
    return channel >= 0 && channel < kChannels && channels_[channel] ? channels_[channel]->volume : 0.f;
}

bool SilentAudio::ChannelIsPlaying(int channel) const {
    return channel >= 0 && channel < kChannels && channels_[channel].has_value();
}

bool SilentAudio::ChannelIsPaused(int channel) const {
    return ChannelIsPlaying(channel) && (channels_[channel]->paused || all_paused_);
}

std::string SilentAudio::ChannelClip(int channel) const {
    return ChannelIsPlaying(channel) ? channels_[channel]->name : std::string();
}

void SilentAudio::ChannelPause(int channel) {
    if (ValidChannel(channel) && channels_[channel]) channels_[channel]->paused = true;
}

void SilentAudio::ChannelResume(int channel) {
    if (ValidChannel(channel) && channels_[channel]) channels_[channel]->paused = false;
}

void SilentAudio::SetMasterVolume(float volume) {
    master_ = ClampVolume(volume);
}

int SilentAudio::EffectsPlaying() const {
    return int(std::count_if(effects_.begin(), effects_.end(), [](const auto& v) { return v.has_value(); }));
}

void SilentAudio::Update(double realtime) {
    const double dt = last_time_ ? std::max(0.0, realtime - *last_time_) : 0.0;
    last_time_ = realtime;
    Advance(dt);
}

void SilentAudio::Advance(double dt) {
    if (all_paused_ || dt <= 0) return;
    for (auto& voice : channels_)
        if (voice && !Run(*voice, dt)) voice.reset();
    for (auto& voice : effects_)
        if (voice && !Run(*voice, dt)) voice.reset();
    if (!music_) return;
    if (music_->fade != MusicFade::None) {
        music_->fade_elapsed += dt;
        if (music_->fade == MusicFade::Out && MusicVolume() <= 0) {
            music_.reset();
            return;
        }
        if (music_->fade == MusicFade::In && music_->fade_elapsed >= music_->fade_length)
            music_->fade = MusicFade::None;
    }
    if (!Run(music_->voice, dt)) music_.reset();
}

}  // namespace vn
