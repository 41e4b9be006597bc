/*
 * Plays a named sound effect, asking for the sound manager only once a scene manager exists.
 */
#include "game/util/PlaySe.h"

#include "game/presentation/SoundManager.h"
#include "platform/core/SceneManager.h"

namespace vn {

void PlaySe(const std::string& name) {
    if (SceneManager::Current())
        if (SoundManager* sound = SoundManager::Instance()) sound->playSE(name);
}

}  // namespace vn
