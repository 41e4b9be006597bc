/*
 * Implements the scene tree: who owns which child and component, moves between parents, and the
 * raising of component hooks as objects change state. Its centre is the cached
 * active_in_hierarchy_ flag. A change first updates the parent link or the object's own flag, then
 * refreshes the cache down the subtree, and then compares the state before with the state now to
 * decide which hooks to raise. Enable and disable hooks wait until the object belongs to a scene;
 * before that only the flags change.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace vn {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Tasks first: a suspended task's locals may still point at siblings of its component.
    for (auto& c : components_) c->StopAllTasks();
    // Cleared by hand because the members' own destruction order would take components_ before
    // children_.
    children_.clear();
    components_.clear();
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
    if (now == active_in_hierarchy_) return;  // the subtree depends on this object only through it
    // Stored before the recursion, because each child works out its state from this flag.
    active_in_hierarchy_ = now;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active_self_ == active) return;
    // Under an inactive parent the hierarchy state is false before and after, so toggling the
    // object there changes its own flag but raises nothing.
    const bool was = ActiveInHierarchy();
    active_self_ = active;
    RefreshActiveInHierarchy();
    if (scene_ && was != ActiveInHierarchy()) PropagateActiveChange(was);
}

// `was_active` picks the direction: true raises the disable hooks, false awake and enable. An
// object just switched off has active_self_ false but was_active true, so it still gets past the
// first test.
void GameObject::PropagateActiveChange(bool was_active) {
    if (!active_self_ && !was_active) return;
    // Awake/OnEnable parent first; OnDisable likewise top-down.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The loop indexes and rereads the size because a hook may add components. The reference
        // is to the component, not to its slot, so it survives the vector growing.
        Component& c = *components_[i];
        if (was_active)
            c.RaiseDisable();
        else
            c.RaiseAwakeAndEnable();
    }
    // A child with its own flag off was inactive before and still is, so its whole branch is
    // skipped.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_self_) children_[i]->PropagateActiveChange(was_active);
}

// Needs scene_ to be set already, which is why AddChild attaches the subtree before calling it. An
// inactive object ends the descent, as everything below it is inactive too.
void GameObject::Awaken() {
    if (!scene_ || !ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RaiseAwakeAndEnable();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Awaken();
}

void GameObject::SetParent(GameObject* parent, bool keep_world_position) {
    if (parent == parent_ || parent == this) return;
    // Read before the parent link changes, since the world position depends on the parent.
    const Vec3 world = transform.Position();
    // Taken before the detach, which leaves the object a root for a moment: moving out of an
    // inactive branch into an active one must still raise OnEnable, and the reverse OnDisable.
    const bool was_active = ActiveInHierarchy();
    std::unique_ptr<GameObject> self;
    // Remembered before the detach, so the object can return to the same scene as a root whatever
    // TakeRoot does to scene_.
    Scene* scene = scene_;
    if (parent_) {
        self = parent_->DetachChild(this);
    } else if (scene_) {
        self = scene_->TakeRoot(this);
    }
    if (!self) return;  // not owned by anything we know: refuse rather than leak or double-own
    if (parent) {
        parent->AddChild(std::move(self), was_active);
    } else if (scene) {
        scene->AddRoot(std::move(self));
        // Only the move to the root is handled here; under a new parent, AddChild has already
        // raised the hooks.
        if (scene_ == scene && was_active != ActiveInHierarchy()) PropagateActiveChange(was_active);
    }
    if (keep_world_position) transform.SetPosition(world);
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    // Read in its own statement: within a single call, the argument that moves `child` could be
    // evaluated first and leave it null.
    const bool was_active = child->ActiveInHierarchy();
    return AddChild(std::move(child), was_active);
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child, bool was_active) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->RefreshActiveInHierarchy();
    raw->transform.InvalidateWorld();
    children_.push_back(std::move(child));
    if (scene_) {
        // Tells a move within this scene from a first entry. A newcomer has its whole subtree
        // awakened; an object already here gets only the difference, so an active one moved under
        // an inactive parent has was_active true, is now inactive, and gets its disable hooks.
        const bool was_live = raw->scene_ == scene_;
        raw->AttachToScene(scene_);
        if (!was_live)
            raw->Awaken();
        else if (was_active != raw->ActiveInHierarchy())
            raw->PropagateActiveChange(was_active);
    }
    return raw;
}

GameObject* GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> out = std::move(*it);
    children_.erase(it);
    // scene_ is left as it was: AddChild compares it to recognise a move within the same scene.
    out->parent_ = nullptr;
    out->RefreshActiveInHierarchy();
    out->transform.InvalidateWorld();
    return out;
}

// An empty path returns this object, and empty or "." segments are skipped, so "A//B" equals
// "A/B". There is no backtracking: if two children are named A and only the second holds B, "A/B"
// gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* o = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (head.empty() || head == ".") continue;
        const GameObject* next = nullptr;
        for (auto& c : o->children_)
            if (c->name_ == head) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        o = next;
    }
    return const_cast<GameObject*>(o);
}

int GameObject::SiblingIndex() const {
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == this) return int(i);
    } else if (scene_) {
        auto roots = scene_->RootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == this) return int(i);
    }
    // Also the answer for an object with neither parent nor scene.
    return 0;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Attach(this);
    if (const ComponentType* type = ComponentRegistry::Instance().TypeOf(*raw)) raw->SetTypeName(&type->name);
    // Stored before the hooks are raised, so that a component's Awake can already find itself and
    // its siblings through GetComponent.
    components_.push_back(std::move(component));
    if (auto* sm = SceneManager::Current()) sm->Track(raw);
    if (scene_ && ActiveInHierarchy()) raw->RaiseAwakeAndEnable();
    return raw;
}

// Hands ownership to the caller and raises no hooks; null if the component is not on this object.
std::unique_ptr<Component> GameObject::DetachComponent(Component* component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> out = std::move(*it);
    components_.erase(it);
    return out;
}

void GameObject::AttachToScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->AttachToScene(scene);
}

void GameObject::MarkDestroyPending() {
    destroy_pending_ = true;
    for (auto& c : children_) c->MarkDestroyPending();
}

void GameObject::DestroyTree() {
    for (auto& c : components_) c->StopAllTasks();
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RaiseDestroy();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->DestroyTree();
    // Cleared last, so hooks raised above can still reach the scene through GetScene().
    scene_ = nullptr;
}

}  // namespace vn
