#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Ray.h"

namespace vn {

// Rays from the screen start on this plane and run along +z; 3D objects sit in front of it (z >= 0).
inline constexpr float kCameraPlaneZ = -1000.f;

// An orthographic view of the logical screen: screen pixel (x, y) shows world (x, y) shifted by the
// camera object's world position. Its z changes nothing (orthographic), so rays always start on
// kCameraPlaneZ.
class Camera : public Component {
  public:
    ~Camera() override;

    bool is_main = false;
    bool is_ui = false;

    // The first enabled camera marked is_main, else a default one at the origin (never null).
    static Camera* Main();
    // The first enabled camera marked is_ui, else Main().
    static Camera* Ui();

    Vec2 ViewOffset() const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // on the z = 0 plane
    Vec3 WorldToScreenPoint(Vec3 world) const;   // z: distance in front of the camera plane
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vn
