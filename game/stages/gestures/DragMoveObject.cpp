/*
 * Drags an object at the depth it had when pressed. The press stores that depth and the grab
 * offset, each drag applies them, and the release clears them.
 */
#include "game/stages/gestures/DragMoveObject.h"

#include "game/stages/gestures/PointerWorld.h"

namespace vn {
namespace {

float& Axis(Vec3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

float Axis(const Vec3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

}  // namespace

void DragMoveObject::OnPointerDown() {
    const Camera* camera = Camera::Main();
    screen_point = camera->WorldToScreenPoint(transform().Position());
    const Vec2 p = PointerScreen();
    // Keeps the grabbed spot under the pointer, so the object does not jump its centre there.
    offset = transform().Position() - ScreenToWorld(camera, {p.x, p.y, screen_point.z});
}

void DragMoveObject::OnPointerDrag() {
    if (pause_flg) return;
    const Vec2 p = PointerScreen();
    Vec3 goal = ScreenToWorld(Camera::Main(), {p.x, p.y, screen_point.z}) + offset;
    if (!limit_on) {
        transform().SetPosition(goal);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const float local = Axis(transform().LocalPosition(), i);
        // An axis already outside its limits ignores the pointer and is only clamped. With limits
        // 0 to 5, a local 7 goes to 5; from 4, a goal of 7 is applied and then cut to 5.
        if (local < Axis(limit_min, i) - 0.01f || local > Axis(limit_max, i) + 0.01f) continue;
        Vec3 world = transform().Position();
        Axis(world, i) = Axis(goal, i);
        transform().SetPosition(world);
    }
    Vec3 clamped = transform().LocalPosition();
    for (int i = 0; i < 3; ++i) {
        float& local = Axis(clamped, i);
        if (local > Axis(limit_max, i)) local = Axis(limit_max, i);
        if (local < Axis(limit_min, i)) local = Axis(limit_min, i);
    }
    transform().SetLocalPosition(clamped);
}

void DragMoveObject::OnPointerUp() {
    screen_point = {};
    offset = {};
}

}  // namespace vn
