#pragma once
#include "platform/input/Camera.h"
#include "platform/input/Input.h"

namespace vn {

// The pointer as the gestures read it: screen pixels, origin bottom-left.
inline Vec2 PointerScreen() {
    const Input* input = Input::Current();
    return input ? input->PointerPosition() : Vec2{};
}

// The world point of a screen point at `depth` in front of the camera plane (the inverse of
// Camera::WorldToScreenPoint, whose z is that depth).
inline Vec3 ScreenToWorld(const Camera* camera, Vec3 screen) {
    const Vec3 p = camera->ScreenToWorldPoint(screen.xy());
    return {p.x, p.y, screen.z + kCameraPlaneZ};
}

}  // namespace vn
