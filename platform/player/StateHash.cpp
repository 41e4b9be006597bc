#include "platform/player/StateHash.h"

#include <cstdint>
#include <cstdio>

#include "platform/engine/Engine.h"

namespace vn {

namespace {
// References by scene and path: slot numbers differ from run to run.
class PathWriter : public RefWriter {
  public:
    nlohmann::json WriteObject(const GameObject* o) const override {
        if (!o) return nullptr;
        return (o->GetScene() ? o->GetScene()->Name() : std::string("?")) + ":" + o->Path();
    }
    nlohmann::json WriteComponent(const Component* c) const override {
        if (!c) return nullptr;
        return WriteObject(c->Owner()).get<std::string>() + ":" + c->TypeName();
    }
};
}  // namespace

std::string StateHash(Engine& engine) {
    const PathWriter writer;
    nlohmann::json state;
    state["frame"] = engine.Clock().frame;
    for (Scene* scene : engine.Scenes().AllScenes()) {
        nlohmann::json roots = nlohmann::json::array();
        for (GameObject* root : scene->RootObjects()) roots.push_back(SceneLoader::Describe(*root, writer));
        state["scenes"][scene->Name()] = roots;
    }
    // FNV-1a over the canonical dump: small, stable across runs and platforms.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : state.dump()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace vn
