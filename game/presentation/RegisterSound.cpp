/*
 * Makes SoundManager known to the component registry, with its volumes, its fade times and the
 * methods that can be called by name.
 */
#include "game/presentation/RegisterSound.h"

#include "game/presentation/SoundManager.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterSoundComponents() {
    // The two volumes are objects in scene data, read by the SoundVolume codec; the fade times are
    // plain numbers in seconds.
    ComponentRegistry::Instance()
        .Register<SoundManager>("SoundManager")
        .Field("volumeSE", &SoundManager::volumeSE)
        .Field("volumeBGM", &SoundManager::volumeBGM)
        .Field("FadeInSeconds", &SoundManager::FadeInSeconds)
        .Field("FadeOutSeconds", &SoundManager::FadeOutSeconds)
        .Method("playBGM", &SoundManager::playBGM)
        .Method("stopBGM", &SoundManager::stopBGM)
        .Method("rePlayBGM", &SoundManager::rePlayBGM)
        .Method("stopSE", &SoundManager::stopSE)
        .Method("stopSEAll", &SoundManager::stopSEAll)
        .Method("MuteOn", &SoundManager::MuteOn)
        .Method("MuteOff", &SoundManager::MuteOff);
}

}  // namespace vn
