/*
 * Owns the root objects of a scene and finds objects by path from them. AddRoot and TakeRoot pass
 * ownership in and out.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace vn {

Scene::~Scene() {
    // Trees are torn down last to first while roots_ still holds them all; the memory goes
    // afterwards.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) (*it)->DestroyTree();
    roots_.clear();
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> root) {
    GameObject* raw = root.get();
    const bool was_live = raw->GetScene() != nullptr;
    roots_.push_back(std::move(root));
    raw->AttachToScene(this);
    // Only a tree that had no scene is woken, and by then it is already listed and attached.
    if (!was_live) raw->Awaken();
    return raw;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->Name() == head) {
            if (slash == std::string_view::npos) return r.get();
            // Roots may share a name, so a miss under one goes on to the next.
            if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

}  // namespace vn
