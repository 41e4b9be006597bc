#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace vn {

class Component;
class Scene;

// A named node of a scene: active flag, parent/children, transform and components.
// Children and components are owned by their object; root objects by their scene.
class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string Path() const;  // "Root/Child/Leaf" from its scene root

    bool ActiveSelf() const { return active_self_; }
    // Kept up to date by SetActive and reparenting: the frame loop asks it of every component.
    bool ActiveInHierarchy() const { return active_in_hierarchy_; }
    // Raises OnEnable / OnDisable (and a first Awake) on the components whose hierarchy state changes.
    void SetActive(bool active);

    Transform transform{*this};

    GameObject* Parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: a root of its scene). World position kept when asked.
    void SetParent(GameObject* parent, bool keep_world_position = false);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t i) const { return children_[i].get(); }
    std::vector<GameObject*> Children() const;
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    GameObject* CreateChild(std::string name);
    // "A/B/C" below this object; exact, case-sensitive names; first match among siblings.
    GameObject* Find(std::string_view path) const;
    int SiblingIndex() const;

    Scene* GetScene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const {
        if (!include_inactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(include_inactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, include_inactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    bool IsDestroyed() const { return destroy_pending_; }

    // Engine internals.
    void AttachToScene(Scene* scene);  // this root and its subtree now belong to `scene`
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    std::unique_ptr<Component> DetachComponent(Component* component);
    void MarkDestroyPending();
    void DestroyTree();  // stops tasks, raises OnDestroy depth-first, before the memory goes
    void Awaken();       // first activation: Awake + OnEnable of every component that is active in hierarchy

  private:
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
        if (!include_inactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, include_inactive);
    }
    void PropagateActiveChange(bool was_active);
    // Adopts `child`, raising its hooks against `was_active`, its state before it moved.
    GameObject* AddChild(std::unique_ptr<GameObject> child, bool was_active);
    // Works out this object's hierarchy state from its parent again, and its subtree's where it changed.
    void RefreshActiveInHierarchy();

    std::string name_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroy_pending_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vn
