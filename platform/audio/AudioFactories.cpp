/*
 * Creates the silent backend, handing ownership to the caller through the AudioBackend interface.
 */
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudio.h"

namespace vn {

std::unique_ptr<AudioBackend> CreateSilentAudio(const std::string& sound_root_dir) {
    return std::make_unique<SilentAudio>(sound_root_dir);
}

}  // namespace vn
