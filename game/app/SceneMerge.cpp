/*
 * Works out stage numbers from scene names, loads the wanted scenes on top of the current ones and
 * records them by name. Awake fills in the build's list when none was set, and the stage count and
 * next-stage name are derived from that list. LoadScenesTask fills the name registry that
 * GetSceneOf later reads, so a scene can be looked up by name only after that pass has registered
 * it; until then the active scene is returned.
 */
#include "game/app/SceneMerge.h"

#include <algorithm>
#include <cctype>

#include "game/util/PublicMethod.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace vn {
namespace {

// Only compares pointer values and never follows the given one, so it can be asked about a scene
// that no longer exists.
bool StillLoaded(const Scene* scene) {
    SceneManager* manager = SceneManager::Current();
    if (!manager || !scene) return false;
    const auto loaded = manager->LoadedScenes();
    return std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
}

}  // namespace

void SceneMerge::Awake() {
    // On a duplicate, CheckInstance has already asked for this object to be destroyed, so it must
    // not go on to rename itself or load a list.
    if (!CheckInstance()) return;
    Owner()->SetName("SceneMerge");
    // Made through Instance() with no scene around it: the build's own list.
    if (scenedata.asset.empty() && scenedata.sceneinfos.empty()) {
        std::string error;
        if (auto data = SceneData::Load(SceneData::kBuildSceneList, error))
            scenedata = std::move(*data);
        else
            Log::Warn("SceneMerge: " + error);
    }
}

std::string SceneMerge::GetActiveSceneName() {
    SceneManager* manager = SceneManager::Current();
    Scene* active = manager ? manager->ActiveScene() : nullptr;
    return active ? active->Name() : std::string();
}

int SceneMerge::GetActiveSceneID() {
    std::string rest = GetActiveSceneName();
    // Removes each "Stage" and reads what is left as a number: "Stage07" gives 7, while "Title" or
    // a bare "Stage" gives -1.
    for (std::size_t at; (at = rest.find("Stage")) != std::string::npos;) rest.erase(at, 5);
    std::size_t i = (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) ? 1 : 0;
    if (i == rest.size()) return -1;
    for (std::size_t k = i; k < rest.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(rest[k]))) return -1;
    // Nine digits at most keep the value within int, so stoi cannot throw out of range.
    if (rest.size() - i > 9) return -1;
    return std::stoi(rest);
}

int SceneMerge::StageSceneCountOf() const {
    return int(std::count_if(
        scenedata.sceneinfos.begin(), scenedata.sceneinfos.end(),
        [](const SceneData::SceneInfo& s) { return s.name.find("Stage") != std::string::npos; }));
}

std::string SceneMerge::NextStageSceneNameOf() const {
    const int id = GetActiveSceneID();
    if (id == -1) return "Stage01";
    const int next = id + 1;
    // From stage 8 the candidate is "Stage09", from stage 9 it is "Stage10".
    const std::string candidate = PublicMethod::StringBuild("Stage", next < 10 ? "0" : "", next);
    const auto matches = std::count_if(scenedata.sceneinfos.begin(), scenedata.sceneinfos.end(),
                                       [&](const SceneData::SceneInfo& s) { return s.name == candidate; });
    // The candidate must be listed exactly once; after the last stage, or when the name is listed
    // twice, play goes back to "Stage01". The iseneble flag plays no part here.
    return matches == 1 ? candidate : "Stage01";
}

Scene* SceneMerge::GetSceneOf(const std::string& name) const {
    // A registered scene that has since been unloaded is gone: it falls back like an unknown one.
    auto it = scenes.find(name);
    if (it != scenes.end() && StillLoaded(it->second)) return it->second;
    Log::Error(PublicMethod::StringBuild(name, "は読み込まれていないよ！！！"));
    SceneManager* manager = SceneManager::Current();
    return manager ? manager->ActiveScene() : nullptr;
}

std::vector<GameObject*> SceneMerge::GetSceneRootObject(const std::string& name) {
    Scene* scene = GetScene(name);
    return scene ? scene->RootObjects() : std::vector<GameObject*>{};
}

TaskHandle SceneMerge::LoadScenesOf() {
    return StartTask(LoadScenesTask(), "SceneMerge.LoadScenes");
}

Task SceneMerge::LoadScenesTask() {
    SceneManager* manager = SceneManager::Current();
    if (!manager) co_return;
    // Wanted scenes that are already loaded are unloaded first, so the loop below brings in fresh
    // copies.
    for (Scene* scene : manager->LoadedScenes()) {
        const std::string name = scene->Name();
        for (const auto& wanted : loadscenes)
            if (wanted == name) manager->UnloadSceneAsync(name);
        co_await NextFrame();
    }
    for (const auto& name : loadscenes) {
        auto op = manager->LoadSceneAsync(name, LoadMode::Additive);
        // Waiting here loads the scenes one after another in list order; a failed one is logged
        // and the rest still load.
        co_await *op;
        if (!op->Succeeded()) Log::Warn("SceneMerge: " + name + " did not load");
    }
    for (Scene* scene : manager->LoadedScenes()) {
        // Matches by pointer, not by name, so a scene that is already registered is passed over
        // without an error.
        const bool known =
            std::any_of(scenes.begin(), scenes.end(), [&](const auto& e) { return e.second == scene; });
        if (known) continue;
        // emplace leaves an existing entry alone, so the scene registered first keeps the name.
        if (!scenes.emplace(scene->Name(), scene).second) {
            Log::Error("SceneMerge: a second scene named " + scene->Name() + " is not registered");
            continue;
        }
        co_await NextFrame();
    }
}

}  // namespace vn
