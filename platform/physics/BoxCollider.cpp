/*
 * Intersects rays with an oriented box and computes its world bounds. Raycast() moves the ray into
 * the box's local space, where the sides line up with the axes, and narrows one interval of ray
 * distance axis by axis. WorldBounds() goes the other way and moves the corners into world space.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vn {

namespace {

// Expands along the first row of the upper 3x3 part; translation plays no role.
float Determinant3(const Mat4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

float Axis(Vec3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

bool BoxCollider::Raycast(const Ray& ray, float max_distance, float& distance) const {
    const Mat4 to_world = transform().WorldMatrix();
    // A flattened box has no inside to enter, and its matrix no inverse.
    if (std::abs(Determinant3(to_world)) < 1e-12f) return false;
    // The ray's parameter is the same in local space, so the local slab test gives world distances.
    const Mat4 to_local = to_world.Inverse();
    const Vec3 origin = to_local.TransformPoint(ray.origin);
    // Left unnormalised on purpose. With size 100, scale 2 and a ray from x = -300 along +x, the
    // local origin is -150 and the direction 0.5, so entry is (-50 + 150) / 0.5 = 200, the world
    // distance.
    const Vec3 direction = to_local.TransformVector(ray.direction);
    const Vec3 half{std::abs(size.x) / 2, std::abs(size.y) / 2, std::abs(size.z) / 2};
    const Vec3 lo = center - half, hi = center + half;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Axis(origin, axis), d = Axis(direction, axis);
        const float a = Axis(lo, axis), b = Axis(hi, axis);
        // Parallel to this pair of sides: the ray is between them all along or misses.
        if (std::abs(d) < 1e-12f) {
            if (o < a || o > b) return false;
            continue;
        }
        float t0 = (a - o) / d, t1 = (b - o) / d;
        // A negative direction meets the far side first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // A negative entry means the ray starts inside the box or the box lies behind it.
    if (enter < 0 || enter > max_distance) return false;
    distance = enter;
    return true;
}

Aabb BoxCollider::WorldBounds() const {
    const Mat4 to_world = transform().WorldMatrix();
    const Vec3 half = size * 0.5f;
    Aabb out{{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
              std::numeric_limits<float>::infinity()},
             {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
              -std::numeric_limits<float>::infinity()}};
    // Bits 0, 1 and 2 of corner pick the side on x, y and z; corner 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{center.x + (corner & 1 ? half.x : -half.x),
                         center.y + (corner & 2 ? half.y : -half.y),
                         center.z + (corner & 4 ? half.z : -half.z)};
        const Vec3 p = to_world.TransformPoint(local);
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y), std::min(out.min.z, p.z)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y), std::max(out.max.z, p.z)};
    }
    return out;
}

}  // namespace vn
