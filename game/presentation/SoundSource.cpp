#include "game/presentation/SoundSource.h"

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"

namespace vn {

namespace {

AudioBackend* Audio() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Audio() : nullptr;
}

}  // namespace

bool SoundSource::Play() {
    AudioBackend* audio = Audio();
    paused_ = false;
    if (!audio || clip_.empty()) return false;
    return audio->ChannelPlay(channel_, clip_, loop_, mute_ ? 0.f : volume_);
}

void SoundSource::Stop() {
    paused_ = false;
    if (AudioBackend* audio = Audio()) audio->ChannelStop(channel_);
}

void SoundSource::Pause() {
    AudioBackend* audio = Audio();
    if (!audio || !audio->ChannelIsPlaying(channel_)) return;
    audio->ChannelPause(channel_);
    paused_ = true;
}

void SoundSource::UnPause() {
    paused_ = false;
    if (AudioBackend* audio = Audio()) audio->ChannelResume(channel_);
}

bool SoundSource::IsPlaying() const {
    AudioBackend* audio = Audio();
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

void SoundSource::Apply() {
    if (AudioBackend* audio = Audio()) audio->ChannelSetVolume(channel_, mute_ ? 0.f : volume_);
}

}  // namespace vn
