/*
 * Passes play, stop, pause and volume requests to one channel of the audio backend, looked up
 * afresh on each call, and keeps the clip, volume, mute and pause state on this side.
 */
#include "game/presentation/SoundSource.h"

#include "platform/audio/AudioBackend.h"

namespace vn {

bool SoundSource::Play() {
    AudioBackend* audio = AudioBackend::Current();
    paused_ = false;
    if (!audio || clip_.empty()) return false;
    // The current volume goes along with the start, because Apply only sends it when volume or
    // mute changes.
    return audio->ChannelPlay(channel_, clip_, loop_, mute_ ? 0.f : volume_);
}

void SoundSource::Stop() {
    paused_ = false;
    if (AudioBackend* audio = AudioBackend::Current()) audio->ChannelStop(channel_);
}

void SoundSource::Pause() {
    AudioBackend* audio = AudioBackend::Current();
    if (!audio || !audio->ChannelIsPlaying(channel_)) return;
    audio->ChannelPause(channel_);
    paused_ = true;
}

void SoundSource::UnPause() {
    paused_ = false;
    if (AudioBackend* audio = AudioBackend::Current()) audio->ChannelResume(channel_);
}

bool SoundSource::IsPlaying() const {
    AudioBackend* audio = AudioBackend::Current();
    return audio && audio->ChannelIsPlaying(channel_);
}

void SoundSource::SetVolume(float volume) {
    if (volume == volume_) return;
    volume_ = volume;
    Apply();
}

void SoundSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    Apply();
}

// Mute sends 0 but keeps volume_, so unmuting brings back the latest volume.
void SoundSource::Apply() {
    if (AudioBackend* audio = AudioBackend::Current())
        audio->ChannelSetVolume(channel_, mute_ ? 0.f : volume_);
}

}  // namespace vn
