/*
 * Asks the scene manager to keep this object when scenes change.
 */
#include "game/app/StageManager.h"

#include "platform/core/SceneManager.h"

namespace vn {

void StageManager::Start() {
    if (SceneManager* scenes = SceneManager::Current()) scenes->DontDestroyOnLoad(Owner());
}

}  // namespace vn
