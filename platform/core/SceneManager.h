#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace vn {

class SceneLoader;

// The result of an asynchronous load or unload; tasks `co_await *op` (it is pollable).
class SceneOperation {
  public:
    bool IsDone() const { return done; }
    bool Succeeded() const { return done && ok; }
    float Progress() const { return done ? 1.f : (staged ? 0.9f : 0.f); }
    // When false the load waits at 0.9 until it is set true (a fade can finish first).
    bool allow_activation = true;

    bool done = false;
    bool ok = false;
    bool staged = false;
};

enum class LoadMode { Single, Additive };

// Loaded scenes, their objects and everything that happens to objects between frames.
// Loads, unloads and destroys are applied at the end of the frame, so code running in a frame
// never sees objects vanish under it.
class SceneManager {
  public:
    explicit SceneManager(SceneLoader& loader);
    ~SceneManager();

    static SceneManager* Current();
    static void SetCurrent(SceneManager* manager);

    // Reads and builds NAME now (a broken file fails here, returning false and logging why), and
    // activates it at the end of the frame. Single mode unloads every other scene except the
    // persistent objects.
    bool LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
    // A scene made by code (tests, tools); it becomes active when none is.
    Scene* CreateScene(const std::string& name);

    Scene* ActiveScene() const;
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;  // in load order, the persistent one excluded
    std::size_t SceneCount() const { return scenes_.size(); }

    // Keeps a root object (moved to the persistent scene) across single loads.
    void DontDestroyOnLoad(GameObject* object);
    Scene* PersistentScene() const { return persistent_.get(); }

    // Deferred to the end of the frame; the object reads as destroyed (IsDestroyed) at once.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // A deep copy: components and their registered fields; references inside the copied tree point
    // at the copies. Placed under `parent` or, with none, as a root of the active scene.
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // An object tree from content/prefabs/NAME.json.
    GameObject* InstantiatePrefab(const std::string& name, GameObject* parent = nullptr);

    GameObject* FindObject(std::string_view name_or_path) const;  // active objects only
    template <class T>
    T* FindObjectOfType(bool include_inactive = false) const {
        for (Scene* s : AllScenes())
            for (GameObject* root : s->RootObjects())
                if (auto* t = root->GetComponentInChildren<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
        std::vector<T*> out;
        for (Scene* s : AllScenes())
            for (GameObject* root : s->RootObjects())
                for (T* t : root->GetComponentsInChildren<T>(include_inactive)) out.push_back(t);
        return out;
    }

    // Frame phases, called by the engine in this order.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void EndOfFrame();
    void BroadcastApplicationPause(bool paused);

    // Every live component, in creation order (the engine walks it; entries may be null while a
    // frame runs and are compacted at its end).
    const std::vector<Component*>& AllComponents() const { return components_; }
    std::vector<Scene*> AllScenes() const;  // loaded scenes then the persistent one

    // Called when a component joins or leaves the world (GameObject::AddComponent, destruction).
    void Track(Component* component);
    void Untrack(Component* component);

    SceneLoader& Loader() { return loader_; }

    // Raised after a scene became loaded/active at the end of a frame.
    std::function<void(Scene*)> on_scene_loaded;

  private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::vector<std::unique_ptr<GameObject>> roots;
        std::shared_ptr<SceneOperation> op;
    };
    void ApplyLoad(PendingLoad& load);
    void UnloadNow(Scene* scene);
    void DestroyNow(std::unique_ptr<GameObject> object);

    SceneLoader& loader_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<PendingLoad> pending_loads_;
    std::vector<std::pair<std::string, std::shared_ptr<SceneOperation>>> pending_unloads_;
    std::vector<Ref<GameObject>> pending_destroys_;
    std::vector<Ref<Component>> pending_component_destroys_;
    std::vector<Component*> components_;
    bool components_dirty_ = false;
};

}  // namespace vn
