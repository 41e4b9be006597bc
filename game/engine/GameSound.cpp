#include "game/engine/GameSound.h"

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"

namespace vn {

namespace {

AudioBackend* Audio() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Audio() : nullptr;
}

}  // namespace

void GameSound::PlaySE(const std::string& name) {
    if (AudioBackend* audio = Audio()) audio->PlaySound(name);
}

void GameSound::StopSE(const std::string& name) {
    if (AudioBackend* audio = Audio()) audio->StopSound(name);
}

bool GameSound::IsPlayingSE(const std::string& name) {
    AudioBackend* audio = Audio();
    return audio && audio->SoundPlaying(name);
}

void GameSound::StopFadeBGM(double seconds) {
    if (AudioBackend* audio = Audio()) audio->StopMusic(seconds);
}

void GameSound::PauseAll() {
    if (AudioBackend* audio = Audio()) audio->PauseAll();
}

void GameSound::ResumeAll() {
    if (AudioBackend* audio = Audio()) audio->ResumeAll();
}

}  // namespace vn
