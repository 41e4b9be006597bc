/*
 * Tests world-space boxes and circles for overlap and supplies the affine map between an object's
 * plane and the world. Overlaps picks a test from both variant types: separating axes for two
 * polygons, centre distance for two circles, and for a mixed pair a centre-inside test followed by
 * distances to the edges. Circle distances are compared squared, which spares a square root.
 */
#include "platform/physics/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vn {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Starts inside out, so the first value projected sets both ends.
struct Interval {
    float lo = std::numeric_limits<float>::infinity();
    float hi = -std::numeric_limits<float>::infinity();
};

Interval Project(const Polygon2D& p, Vec2 axis) {
    Interval out;
    for (Vec2 c : p.corners) {
        const float v = Dot(c, axis);
        out.lo = std::min(out.lo, v);
        out.hi = std::max(out.hi, v);
    }
    return out;
}

// Looks for a gap along the normals of p's edges. The axis is not unit length, which scales both
// intervals alike: edge (2,0) gives axis (0,2), so y spans 0..2 and 3..5 become 0..4 and 6..10,
// and 4 < 6 separates them. A zero-length edge projects everything to 0 and never separates.
bool SeparatedOnEdgesOf(const Polygon2D& p, const Polygon2D& a, const Polygon2D& b) {
    for (std::size_t i = 0; i < p.corners.size(); ++i) {
        const Vec2 edge = p.corners[(i + 1) % p.corners.size()] - p.corners[i];
        const Vec2 axis{-edge.y, edge.x};
        const Interval ia = Project(a, axis), ib = Project(b, axis);
        if (ia.hi < ib.lo || ib.hi < ia.lo) return true;
    }
    return false;
}

// Both sets of normals are needed, as the gap may show only along an edge of the other polygon.
bool PolygonPolygon(const Polygon2D& a, const Polygon2D& b) {
    return !SeparatedOnEdgesOf(a, a, b) && !SeparatedOnEdgesOf(b, a, b);
}

bool Contains(const Polygon2D& p, Vec2 point) {
    // Inside a convex polygon the point is on the same side of every edge, whichever the winding.
    bool pos = false, neg = false;
    for (std::size_t i = 0; i < p.corners.size(); ++i) {
        const Vec2 from = p.corners[i];
        const float side = Cross(p.corners[(i + 1) % p.corners.size()] - from, point - from);
        pos = pos || side > 0;
        neg = neg || side < 0;
    }
    return !(pos && neg);
}

float DistanceSquaredToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float len2 = Dot(edge, edge);
    // Clamping keeps the nearest point on the segment: for (0,0)-(4,0) and point (6,1), t is 1.5,
    // cut to 1, giving a squared distance of 5. A zero-length segment uses its start.
    const float t = len2 > 0 ? std::clamp(Dot(point - from, edge) / len2, 0.f, 1.f) : 0.f;
    const Vec2 nearest = from + edge * t;
    return Dot(point - nearest, point - nearest);
}

bool PolygonCircle(const Polygon2D& p, const Circle2D& c) {
    // A small circle deep inside the box reaches no edge, so the centre is tested first.
    if (Contains(p, c.center)) return true;
    const float r2 = c.radius * c.radius;
    for (std::size_t i = 0; i < p.corners.size(); ++i)
        if (DistanceSquaredToSegment(c.center, p.corners[i], p.corners[(i + 1) % p.corners.size()]) <= r2)
            return true;
    return false;
}

bool CircleCircle(const Circle2D& a, const Circle2D& b) {
    const Vec2 d = a.center - b.center;
    const float r = a.radius + b.radius;
    return Dot(d, d) <= r * r;
}

struct OverlapVisitor {
    bool operator()(const Polygon2D& a, const Polygon2D& b) const { return PolygonPolygon(a, b); }
    bool operator()(const Polygon2D& a, const Circle2D& b) const { return PolygonCircle(a, b); }
    bool operator()(const Circle2D& a, const Polygon2D& b) const { return PolygonCircle(b, a); }
    bool operator()(const Circle2D& a, const Circle2D& b) const { return CircleCircle(a, b); }
};

}  // namespace

Affine2 Affine2::Of(const Mat4& m) {
    return {m.At(0, 0), m.At(0, 1), m.At(1, 0), m.At(1, 1), m.At(0, 3), m.At(1, 3)};
}

// `local` is left untouched when this returns false. With a = d = 2, b = c = 0, tx = 1 and ty = 0,
// world (5,0) maps back to (2,0).
bool Affine2::ToLocal(Vec2 world, Vec2& local) const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;
    const float x = world.x - tx, y = world.y - ty;
    local = {(d * x - b * y) / det, (a * y - c * x) / det};
    return true;
}

float Affine2::MaxScale() const {
    // The largest singular value of [[a b] [c d]].
    const float p = a * a + b * b + c * c + d * d;
    const float det = a * d - b * c;
    // The squared singular values add up to p and multiply to det², so the larger is p/2 + q. For
    // scales 3 and 2, p = 13, det = 6 and q = 2.5, giving sqrt(9) = 3. The max guards the root
    // against rounding below zero when both scales are equal.
    const float q = std::sqrt(std::max(0.f, p * p / 4 - det * det));
    return std::sqrt(p / 2 + q);
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    return std::visit(OverlapVisitor{}, a, b);
}

}  // namespace vn
