/*
 * Puts the scene-handling components into the shared registry by name, exposing the scene list,
 * the names to load and the stage number as fields.
 */
#include "game/app/RegisterScenes.h"

#include "game/app/SceneMerge.h"
#include "game/app/StageManager.h"
#include "platform/core/Registry.h"

namespace vn {

void RegisterSceneComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<SceneMerge>("SceneMerge")
        .Field("scenedata", &SceneMerge::scenedata)
        .Field("loadscenes", &SceneMerge::loadscenes);
    r.Register<StageManager>("StageManager").Field("stageno", &StageManager::stageno);
}

}  // namespace vn
