/*
 * Tests points against the exact local circle, while the world shape stays a circle whose radius
 * grows by MaxScale().
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

namespace vn {

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
    const Vec2 d = local - offset;
    return d.x * d.x + d.y * d.y <= radius * radius;
}

Shape2D CircleCollider2D::ShapeThrough(const Affine2& to_world) const {
    return Circle2D{to_world.Apply(offset), std::abs(radius) * to_world.MaxScale()};
}

}  // namespace vn
