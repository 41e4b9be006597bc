/*
 * Keeps a stopwatch per channel in place of sound. ChannelPlay finds the clip, takes its length
 * from the file and stores a voice; Update turns the clock it is given into a step, and Advance
 * adds the step to the voices and drops those that have ended. A filled slot in channels_ is what
 * playing means here, paused voices included.
 */
#include "platform/audio/SilentAudio.h"

#include <algorithm>

#include "platform/audio/ClipLength.h"
#include "platform/core/Log.h"

namespace vn {

// Moves a voice on by dt; false once it has played to its end.
bool SilentAudio::Run(Voice& voice, double dt) {
    if (voice.paused) return true;
    voice.elapsed += dt;
    // With length 2.0 and elapsed 1.5, a step of 0.5 reaches 2.0 and ends the clip; a looping
    // voice ends only when it is stopped or replaced.
    return voice.loop || voice.elapsed < voice.length;
}

SilentAudio::SilentAudio(std::string sound_root_dir) : library_(std::move(sound_root_dir)) {}

std::optional<double> SilentAudio::Length(const SoundLibrary::Clip& clip) {
    // A stored nullopt is a hit as well, so a file that cannot be played is examined once.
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
    RecordPlayed(clip.Entry());
    return voice;
}

bool SilentAudio::ChannelPlay(int channel, const std::string& name, bool loop, float volume) {
    if (!ValidChannel(channel)) return false;
    channels_[channel].reset();
    const auto clip = library_.FindAny(name);
    if (!clip) return false;
    // Start gives nullopt when the length cannot be read, which leaves the channel empty and the
    // result false.
    channels_[channel] = Start(*clip, loop, volume);
    return channels_[channel].has_value();
}

void SilentAudio::ChannelStop(int channel) {
    if (ValidChannel(channel)) channels_[channel].reset();
}

void SilentAudio::ChannelSetVolume(int channel, float volume) {
    if (ValidChannel(channel) && channels_[channel]) channels_[channel]->volume = ClampVolume(volume);
}

// An empty or out-of-range channel gives 0, the same as a clip playing at volume 0.
float SilentAudio::ChannelVolume(int channel) const {
    return channel >= 0 && channel < kChannels && channels_[channel] ? channels_[channel]->volume : 0.f;
}

bool SilentAudio::ChannelLoops(int channel) const {
    return ChannelIsPlaying(channel) && channels_[channel]->loop;
}

bool SilentAudio::ChannelIsPlaying(int channel) const {
    return channel >= 0 && channel < kChannels && channels_[channel].has_value();
}

bool SilentAudio::ChannelIsPaused(int channel) const {
    return ChannelIsPlaying(channel) && channels_[channel]->paused;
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

void SilentAudio::Update(double realtime) {
    // The first call only sets the base, and a clock that goes back counts as no time: 5.0, 5.25,
    // 4.0, 4.5 give steps of 0, 0.25, 0 and 0.5.
    const double dt = last_time_ ? std::max(0.0, realtime - *last_time_) : 0.0;
    last_time_ = realtime;
    Advance(dt);
}

void SilentAudio::Advance(double dt) {
    if (dt <= 0) return;
    for (auto& voice : channels_)
        if (voice && !Run(*voice, dt)) voice.reset();
}

}  // namespace vn
