#pragma once
#include "platform/core/Math.h"

namespace vn {

class GameObject;

// Local position, Euler rotation (degrees) and scale, relative to the parent object.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 local_position;
    Vec3 local_euler;
    Vec3 local_scale{1, 1, 1};

    Mat4 LocalMatrix() const { return Mat4::TRS(local_position, local_euler, local_scale); }
    Mat4 WorldMatrix() const;
    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    // Sum of the Euler angles up the hierarchy: exact for the 2D case (rotation about z only).
    Vec3 WorldEuler() const;
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().TransformPoint(world); }

    GameObject& Owner() const { return owner_; }

  private:
    GameObject& owner_;
};

}  // namespace vn
