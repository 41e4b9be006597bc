#pragma once
#include <array>
#include <variant>

#include "platform/core/Math.h"

namespace vn {

// The xy part of an object's world matrix: x' = a x + b y + tx, y' = c x + d y + ty.
// For a shape lying in its local z = 0 plane this is exactly what an orthographic view along z sees,
// whatever rotation or scale the hierarchy carries.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Of(const Mat4& world);
    Vec2 Apply(Vec2 local) const { return {a * local.x + b * local.y + tx, c * local.x + d * local.y + ty}; }
    // False when the shape is squashed flat (a zero scale): nothing can be inside it.
    bool ToLocal(Vec2 world, Vec2& local) const;
    // The largest stretch the matrix gives a unit vector (a circle's radius scale).
    float MaxScale() const;
};

// A box seen in the world: a parallelogram, its corners in order around it.
struct Polygon2D {
    std::array<Vec2, 4> corners;
};

// Circles keep their radius scaled by the largest axis scale: exact under uniform scale.
struct Circle2D {
    Vec2 center;
    float radius = 0;
};

using Shape2D = std::variant<Polygon2D, Circle2D>;

// Touching counts as overlapping.
bool Overlaps(const Shape2D& a, const Shape2D& b);

}  // namespace vn
