/*
 * Keeps a list of the enabled cameras, in the order they were enabled, and converts between
 * logical screen pixels and world coordinates by adding or subtracting the camera's position.
 * OnEnable adds a camera, and OnDisable or the destructor removes it, so Main and Ui search only
 * cameras that are enabled and still exist.
 */
#include "platform/input/Camera.h"

#include <algorithm>
#include <vector>

namespace vn {

namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) {
    std::erase(EnabledCameras(), camera);
}

}  // namespace

Camera::~Camera() {
    Forget(this);
}

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras())
        if (c->is_main) return c;
    // Never freed: it lives as long as the process, and a static's destructor would run after the
    // object bookkeeping it relies on is gone.
    static Camera* fallback = new Camera();
    return fallback;
}

Camera* Camera::Ui() {
    for (Camera* c : EnabledCameras())
        if (c->is_ui) return c;
    return Main();
}

Vec2 Camera::ViewOffset() const {
    // With no owner there is no position to read, so screen and world x and y coincide.
    return Owner() ? transform().Position().xy() : Vec2{};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec2 offset = ViewOffset();
    return {screen.x + offset.x, screen.y + offset.y, 0};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 offset = ViewOffset();
    // Subtracting the negative plane turns z into a distance: world z 0 gives 1000.
    return {world.x - offset.x, world.y - offset.y, world.z - kCameraPlaneZ};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 p = ScreenToWorldPoint(screen);
    return {{p.x, p.y, kCameraPlaneZ}, {0, 0, 1}};
}

void Camera::OnEnable() {
    // A repeated enable keeps one entry and its place in the search order.
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end())
        EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

}  // namespace vn
