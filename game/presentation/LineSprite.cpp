/*
 * Turns two world points and two widths into a sprite's position, rotation and size; code that
 * writes those fields directly has to call Apply itself.
 */
#include "game/presentation/LineSprite.h"

#include <cmath>

namespace vn {

void LineSprite::SetPoint(int index, Vec3 world) {
    if (index < 0 || index > 1) return;
    if (points.size() < 2) points.resize(2);
    points[index] = world;
    Apply();
}

void LineSprite::SetWidth(float start, float end) {
    start_width = start;
    end_width = end;
    Apply();
}

void LineSprite::Apply() {
    if (points.size() < 2) points.resize(2);
    const Vec3 d = points[1] - points[0];
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    transform().SetPosition((points[0] + points[1]) * 0.5f);
    const GameObject* parent = Owner()->Parent();
    const float parent_z = parent ? parent->transform.WorldEuler().z : 0.f;
    const float angle = length > 0 ? std::atan2(d.y, d.x) * 180.f / 3.14159265358979f : 0.f;
    // The angle is a world one, so the parent's turn is taken off: a 90 degree line under a parent
    // at 30 gets 60.
    transform().SetLocalEuler({0, 0, angle - parent_z});
    transform().SetLocalScale({1, 1, 1});
    size = {length, (start_width + end_width) * 0.5f};
}

}  // namespace vn
