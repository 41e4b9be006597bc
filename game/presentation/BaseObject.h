/*
 * Gives pooled effects short accessors for their object and transform, plus a family of placement
 * calls that all end in one virtual method. The starting positions and cached handles are valid
 * only after Awake.
 */
#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

class Camera;

// The base of the pooled effects: its object and transform cached once, and where it started.
class BaseObject : public Component {
  public:
    Ref<GameObject> CacheObject;
    // Null until Awake has run; the accessors below go through transform() and don't depend on it.
    Transform* CacheTransform = nullptr;

    GameObject* Parent() const { return Owner()->Parent(); }
    Vec3 Position() const { return transform().Position(); }
    void SetPosition(Vec3 world) { transform().SetPosition(world); }
    Vec3 LocalPosition() const { return transform().LocalPosition(); }
    void SetLocalPosition(Vec3 local) { transform().SetLocalPosition(local); }
    Vec3 LocalScale() const { return transform().LocalScale(); }
    void SetLocalScale(Vec3 scale) { transform().SetLocalScale(scale); }
    Vec3 LocalRotation() const { return transform().LocalEuler(); }
    void SetLocalRotation(Vec3 euler) { transform().SetLocalEuler(euler); }
    const std::string& Name() const { return Owner()->Name(); }
    // The object's own flag; IsActive also takes its parents into account.
    bool Active() const { return Owner()->ActiveSelf(); }
    bool IsActive() const { return Owner()->ActiveInHierarchy(); }
    void SetActive(bool active) { Owner()->SetActive(active); }
    // The position at Awake; later moves don't change it.
    Vec3 InitPosition() const { return init_position_; }
    Vec3 InitLocalPosition() const { return init_local_position_; }
    Vec3 ScreenPosition(const Camera* camera) const;

    // The shorter forms below call this one, so an override affects them too. A derived class that
    // declares SetTransForm hides those forms unless it brings them in with a using declaration.
    virtual void SetTransForm(GameObject* parent, Vec3 local_position, Vec3 scale, Vec3 rotation);
    void SetTransForm(GameObject* parent, Vec3 local_position) {
        SetTransForm(parent, local_position, {1, 1, 1}, {});
    }
    void SetTransForm(GameObject* parent, Vec3 local_position, Vec3 scale) {
        SetTransForm(parent, local_position, scale, {});
    }
    // Has its own name because an overload with these parameter types would clash with the one
    // taking a scale.
    void SetTransFormRotation(GameObject* parent, Vec3 local_position, Vec3 rotation) {
        SetTransForm(parent, local_position, {1, 1, 1}, rotation);
    }

    void Awake() override;

  private:
    Vec3 init_position_;
    Vec3 init_local_position_;
};

}  // namespace vn
