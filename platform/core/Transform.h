#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace vn {

class GameObject;

// Local position, Euler rotation (degrees) and scale, relative to the parent object.
// The world matrix is kept until this transform, an ancestor's or the parent itself changes.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Vec3& LocalPosition() const { return local_position_; }
    const Vec3& LocalEuler() const { return local_euler_; }
    const Vec3& LocalScale() const { return local_scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalEuler(Vec3 euler);
    void SetLocalScale(Vec3 scale);

    Mat4 LocalMatrix() const { return Mat4::TRS(local_position_, local_euler_, local_scale_); }
    Mat4 WorldMatrix() const;
    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    // Sum of the Euler angles up the hierarchy: exact for the 2D case (rotation about z only).
    Vec3 WorldEuler() const;
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().TransformPoint(world); }

    GameObject& Owner() const { return owner_; }

    // Engine internal: the object's parent changed, so this subtree's world matrices are stale.
    void InvalidateWorld();

    // Counts changes of any transform's local values or parent, so a cache of where things are
    // (the object under a still pointer) knows when to look again.
    static std::uint64_t ChangeCount() { return change_count_; }

  private:
    const Mat4& CachedWorld() const;

    GameObject& owner_;
    Vec3 local_position_;
    Vec3 local_euler_;
    Vec3 local_scale_{1, 1, 1};
    // A stale transform's descendants are all stale too, so marking stops at the first stale one.
    mutable Mat4 world_;
    mutable bool world_stale_ = true;
    static inline std::uint64_t change_count_ = 0;
};

}  // namespace vn
