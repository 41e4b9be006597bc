/*
 * Tests points against a local rectangle and builds its transformed outline.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace vn {

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
    return std::abs(local.x - offset.x) <= std::abs(size.x) / 2 &&
           std::abs(local.y - offset.y) <= std::abs(size.y) / 2;
}

Shape2D BoxCollider2D::ShapeThrough(const Affine2& to_world) const {
    const float hx = size.x / 2, hy = size.y / 2;
    // The corners run around the edge in order, not diagonally. A negative size or mirroring
    // transform reverses the winding.
    return Polygon2D{
        {to_world.Apply({offset.x - hx, offset.y - hy}), to_world.Apply({offset.x + hx, offset.y - hy}),
         to_world.Apply({offset.x + hx, offset.y + hy}), to_world.Apply({offset.x - hx, offset.y + hy})}};
}

}  // namespace vn
