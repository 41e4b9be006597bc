#include "game/engine/GameSound.h"

#include "platform/audio/AudioBackend.h"

namespace vn {

void GameSound::PlaySE(const std::string& name) {
    if (AudioBackend* audio = AudioBackend::Current()) audio->PlaySound(name);
}

void GameSound::StopSE(const std::string& name) {
    if (AudioBackend* audio = AudioBackend::Current()) audio->StopSound(name);
}

bool GameSound::IsPlayingSE(const std::string& name) {
    AudioBackend* audio = AudioBackend::Current();
    return audio && audio->SoundPlaying(name);
}

void GameSound::StopFadeBGM(double seconds) {
    if (AudioBackend* audio = AudioBackend::Current()) audio->StopMusic(seconds);
}

void GameSound::PauseAll() {
    if (AudioBackend* audio = AudioBackend::Current()) audio->PauseAll();
}

void GameSound::ResumeAll() {
    if (AudioBackend* audio = AudioBackend::Current()) audio->ResumeAll();
}

}  // namespace vn
