#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"

namespace vn {

std::unique_ptr<AudioBackend> CreateAudio(const std::string& sound_root_dir) {
    std::string error;
    if (auto mixer = MixerAudio::Open(sound_root_dir, error)) return mixer;
    Log::Warn("audio: no audio device (" + error + "); the game carries on silently");
    return CreateSilentAudio(sound_root_dir);
}

std::unique_ptr<AudioBackend> CreateSilentAudio(const std::string& sound_root_dir) {
    return std::make_unique<SilentAudio>(sound_root_dir);
}

}  // namespace vn
