/*
 * Works out where a quad lands on the logical screen, and from that whether drawing it could show
 * anything. QuadShows turns away empty and transparent quads first, then tests the turned quad's
 * bounds against the screen and the clip separately.
 */
#include "platform/render/QuadBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vn {

namespace {

// Strict comparisons: rectangles that only share an edge do not overlap, so a quad starting at x =
// 720 is off the screen.
bool Overlap(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

RectF QuadBounds(const DrawQuad& quad) {
    const RectF& d = quad.dst;
    if (quad.rotation_deg == 0) return d;
    const float radians = quad.rotation_deg * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 centre{d.x + quad.pivot.x * d.w, d.y + quad.pivot.y * d.h};
    constexpr float kFar = std::numeric_limits<float>::infinity();
    float left = kFar, right = -kFar, bottom = kFar, top = -kFar;
    for (const Vec2 corner :
         {Vec2{d.x, d.y}, Vec2{d.x + d.w, d.y}, Vec2{d.x, d.y + d.h}, Vec2{d.x + d.w, d.y + d.h}}) {
        const float dx = corner.x - centre.x, dy = corner.y - centre.y;
        // Counter-clockwise with y up: a 100 x 20 quad turned 90 degrees about its centre gets
        // bounds 20 wide and 100 high.
        const float x = centre.x + dx * c - dy * s, y = centre.y + dx * s + dy * c;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool QuadShows(const DrawQuad& quad) {
    if (quad.dst.w <= 0 || quad.dst.h <= 0 || quad.color.a <= 0) return false;
    if (quad.clip && (quad.clip->w <= 0 || quad.clip->h <= 0)) return false;
    const RectF bounds = QuadBounds(quad);
    static constexpr RectF kScreen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};
    return Overlap(bounds, kScreen) && (!quad.clip || Overlap(bounds, *quad.clip));
}

}  // namespace vn
