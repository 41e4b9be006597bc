/*
 * Gives callers static entry points to the scene registry and the stage naming. Most forward to a
 * member with the suffix Of on the shared instance, which Instance() creates if needed, while the
 * active-scene queries ask the scene manager directly and need no instance.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/app/SceneData.h"
#include "game/app/Singleton.h"
#include "platform/core/Scene.h"
#include "platform/task/TaskHandle.h"

namespace vn {

// Loads a list of scenes additively, keeps a registry of the loaded ones by name, and derives the
// next stage's scene name from the active scene.
class SceneMerge : public Singleton<SceneMerge> {
  public:
    SceneData scenedata;
    std::vector<std::string> loadscenes;
    // Holds plain pointers that it does not own and that can outlive their scenes; read them
    // through GetSceneOf, which checks that the scene is still loaded.
    std::map<std::string, Scene*> scenes;
    std::vector<std::string> editorscenes;

    static std::string GetActiveSceneName();
    static int GetActiveSceneID();
    static int StageSceneCount() { return Instance()->StageSceneCountOf(); }
    static std::string NextStageSceneName() { return Instance()->NextStageSceneNameOf(); }
    static Scene* GetScene(const std::string& name) { return Instance()->GetSceneOf(name); }
    static std::vector<GameObject*> GetSceneRootObject(const std::string& name);
    // Returns the first match in root order, or null. An unknown name searches the active scene's
    // roots, because GetScene falls back to it.
    template <class T>
    static T* GetSceneRootObject(const std::string& name) {
        for (GameObject* root : GetSceneRootObject(name))
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }
    static TaskHandle LoadScenes() { return Instance()->LoadScenesOf(); }
    static void SceneInit() {}

    int StageSceneCountOf() const;
    std::string NextStageSceneNameOf() const;
    Scene* GetSceneOf(const std::string& name) const;
    TaskHandle LoadScenesOf();

    void Awake() override;

  private:
    Task LoadScenesTask();
};

}  // namespace vn
