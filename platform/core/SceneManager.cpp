/*
 * Keeps the loaded scenes, one persistent scene and a flat list of the components in play, and
 * applies structural changes in batches. Requests made during a frame only fill queues; EndOfFrame
 * drains them in a fixed order: component and object destroys until none are left, then unloads,
 * then loads. The frame phases walk the component list by index, while Track appends to it and
 * Untrack blanks slots, so the list can change under a walk. Object creation bypasses the queues:
 * instantiated trees join a scene at once.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

namespace vn {

namespace {
SceneManager* g_current = nullptr;
constexpr const char* kPersistentName = "DontDestroyOnLoad";
}  // namespace

// The first manager becomes the current one; later managers take over only through SetCurrent or,
// briefly, in their destructor.
SceneManager::SceneManager(SceneLoader& loader) : loader_(loader) {
    if (!g_current) g_current = this;
    persistent_ = std::make_unique<Scene>(kPersistentName);
}

// Everything holding components is torn down here by hand, because members die in reverse order of
// declaration and components_ would be gone before scenes_, leaving Untrack nothing to search.
// Staged roots go first, then scenes from newest to oldest, then the persistent scene.
SceneManager::~SceneManager() {
    SceneManager* previous = g_current;
    g_current = this;  // components untrack themselves from us while they go
    pending_loads_.clear();
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) it->reset();
    scenes_.clear();
    persistent_.reset();
    g_current = previous == this ? nullptr : previous;
}

SceneManager* SceneManager::Current() {
    return g_current;
}
void SceneManager::SetCurrent(SceneManager* manager) {
    g_current = manager;
}

// True means the scene was built and queued; it is not yet among the loaded scenes when this
// returns.
bool SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    return LoadSceneAsync(name, mode)->staged;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
    auto op = std::make_shared<SceneOperation>();
    BuildResult built = loader_.BuildScene(name);
    if (!built.ok) {
        Log::Error("scene \"" + name + "\" not loaded: " + built.error);
        // A failed build ends as done without ok or staged, so a waiting task resumes and
        // Succeeded() is false. Nothing is queued and the current scenes stay.
        op->done = true;
        return op;
    }
    op->staged = true;
    pending_loads_.push_back({name, mode, std::move(built.roots), op});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOperation>();
    if (!GetSceneByName(name)) {
        Log::Warn("unload of scene \"" + name + "\" ignored: it is not loaded");
        op->done = true;
        return op;
    }
    op->staged = true;
    pending_unloads_.emplace_back(name, op);
    return op;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    if (!active_) active_ = scenes_.back().get();
    return scenes_.back().get();
}

Scene* SceneManager::ActiveScene() const {
    return active_;
}

// Accepts only scenes in scenes_. Null or the persistent scene gives false and leaves the active
// scene unchanged.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : scenes_)
        if (s.get() == scene) {
            active_ = scene;
            return true;
        }
    return false;
}

// Names are not forced to be unique; among equals the earliest loaded scene wins. The persistent
// scene is not searched.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out = LoadedScenes();
    out.push_back(persistent_.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();  // like the engines we know: the whole root goes
    Scene* from = object->GetScene();
    if (!from || from == persistent_.get()) return;
    // Only ownership moves between the scenes, so pointers to the object stay valid.
    if (auto root = from->TakeRoot(object)) persistent_->AddRoot(std::move(root));
}

void SceneManager::Destroy(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Marking at once makes a second Destroy in the same frame return early, so the object is
    // queued once.
    object->MarkDestroyPending();
    pending_destroys_.emplace_back(object);
}

void SceneManager::Destroy(Component* component) {
    if (component) pending_component_destroys_.emplace_back(component);
}

GameObject* SceneManager::Instantiate(const GameObject& original, GameObject* parent) {
    std::unique_ptr<GameObject> copy = loader_.Clone(original);
    if (!copy) return nullptr;
    if (parent) return parent->AddChild(std::move(copy));
    // With neither a parent nor an active scene, the copy lands in the persistent scene and so
    // outlives Single loads.
    Scene* scene = active_ ? active_ : persistent_.get();
    return scene->AddRoot(std::move(copy));
}

GameObject* SceneManager::InstantiatePrefab(const std::string& name, GameObject* parent) {
    std::string error;
    std::unique_ptr<GameObject> root = loader_.BuildPrefab(name, error);
    if (!root) {
        Log::Error("prefab \"" + name + "\" not instantiated: " + error);
        return nullptr;
    }
    if (parent) return parent->AddChild(std::move(root));
    Scene* scene = active_ ? active_ : persistent_.get();
    return scene->AddRoot(std::move(root));
}

// Scenes are searched one after another, so a deep match in an earlier scene beats a shallow one
// in a later scene. Within a scene, roots R and Q holding R/X/A and Q/A give Q/A for "A", as it
// sits one level higher. An inactive object hides its whole subtree from a name search.
GameObject* SceneManager::FindObject(std::string_view name_or_path) const {
    const bool is_path = name_or_path.find('/') != std::string_view::npos;
    for (Scene* s : AllScenes()) {
        if (is_path) {
            if (GameObject* o = s->Find(name_or_path); o && o->ActiveInHierarchy()) return o;
            continue;
        }
        // Breadth-first so the shallowest object of that name wins.
        std::vector<GameObject*> level = s->RootObjects();
        while (!level.empty()) {
            std::vector<GameObject*> next;
            for (GameObject* o : level) {
                if (!o->ActiveSelf()) continue;
                if (o->Name() == name_or_path) return o;
                for (std::size_t i = 0; i < o->ChildCount(); ++i) next.push_back(o->Child(i));
            }
            level = std::move(next);
        }
    }
    return nullptr;
}

void SceneManager::Track(Component* component) {
    components_.push_back(component);
}

void SceneManager::Untrack(Component* component) {
    // Destruction is rare next to updates: a linear search keeps the per-frame walk a plain vector.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
        if (*it == component) {
            *it = nullptr;
            // The slot is blanked rather than erased so that indexes held by a running phase stay
            // valid; EndOfFrame removes the blanks.
            components_dirty_ = true;
            return;
        }
}

namespace {
// Objects outside a scene, such as the roots of a load still waiting, get no phase calls.
bool IsLive(const Component* c) {
    return c && c->Owner() && c->Owner()->GetScene();
}
}  // namespace

void SceneManager::RunStarts() {
    // The size is read again on each pass, so components added by a Start call can start in this
    // same walk. Indexing, unlike iterators, survives the vector growing.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->started && c->awoken && IsLive(c) && c->IsActiveAndEnabled()) {
            c->started = true;
            c->Start();
        }
    }
}

// The component's own flags are read first: most components of a stage sit in screens not shown
// yet, whose owners need not be read (cold memory) every frame.
void SceneManager::RunUpdates() {
    // Components tracked during the walk wait for the next one. The count stays valid because
    // slots are blanked, not removed, until the end of the frame.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started && IsLive(c) && c->IsActiveAndEnabled()) c->Update();
    }
}

void SceneManager::RunLateUpdates() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started && IsLive(c) && c->IsActiveAndEnabled()) c->LateUpdate();
    }
}

void SceneManager::BroadcastApplicationPause(bool paused) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Disabled components and those not yet started are told as well; having awoken is enough.
        if (IsLive(c) && c->awoken) c->OnApplicationPause(paused);
    }
}

void SceneManager::DestroyNow(std::unique_ptr<GameObject> object) {
    if (!object) return;
    object->DestroyTree();
    object.reset();
}

void SceneManager::UnloadNow(Scene* scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    // The scene leaves the list and active_ moves on before it is destroyed, so code run by its
    // destruction no longer finds it. With A, B and C loaded and B active, unloading B makes A
    // active.
    std::unique_ptr<Scene> doomed = std::move(*it);
    scenes_.erase(it);
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    doomed.reset();
}

void SceneManager::ApplyLoad(PendingLoad& load) {
    if (load.mode == LoadMode::Single) {
        while (!scenes_.empty()) UnloadNow(scenes_.back().get());
    }
    scenes_.push_back(std::make_unique<Scene>(load.name));
    Scene* scene = scenes_.back().get();
    // Set before the roots are added, so code reached from AddRoot already sees the new active
    // scene. An Additive load takes over only when no scene is active.
    if (load.mode == LoadMode::Single || !active_) active_ = scene;
    for (auto& root : load.roots) scene->AddRoot(std::move(root));
    load.op->done = true;
    load.op->ok = true;
    Log::Info("scene loaded: " + load.name);
    if (on_scene_loaded) on_scene_loaded(scene);
}

void SceneManager::EndOfFrame() {
    // Destroys loop because OnDestroy may destroy more.
    while (!pending_destroys_.empty() || !pending_component_destroys_.empty()) {
        // The batch is moved out first, so destroys requested by callbacks go into a fresh queue
        // for the next round instead of changing the one being walked.
        auto components = std::move(pending_component_destroys_);
        pending_component_destroys_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            c->RaiseDestroy();
            if (GameObject* owner = c->Owner()) owner->DetachComponent(c);
        }
        auto objects = std::move(pending_destroys_);
        pending_destroys_.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            if (!o) continue;
            if (GameObject* parent = o->Parent())
                DestroyNow(parent->DetachChild(o));
            else if (Scene* s = o->GetScene())
                DestroyNow(s->TakeRoot(o));
        }
    }
    // Names are resolved only now; one that no longer matches a loaded scene still completes as
    // ok.
    for (auto& [name, op] : std::exchange(pending_unloads_, {})) {
        if (Scene* s = GetSceneByName(name)) UnloadNow(s);
        op->done = true;
        op->ok = true;
    }
    std::vector<PendingLoad> waiting;
    // Loads requested by on_scene_loaded enter the emptied queue and wait for the next EndOfFrame.
    // A load held back by allow_activation does not block those behind it.
    for (auto& load : std::exchange(pending_loads_, {})) {
        if (load.op->allow_activation)
            ApplyLoad(load);
        else
            waiting.push_back(std::move(load));
    }
    for (auto& load : waiting) pending_loads_.push_back(std::move(load));
    if (components_dirty_) {
        std::erase(components_, nullptr);
        components_dirty_ = false;
    }
}

}  // namespace vn
