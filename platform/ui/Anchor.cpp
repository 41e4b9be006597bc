/*
 * Places an object at a point of a rectangle, either the container's or the logical screen's, and
 * rewrites the position only when x or y has changed, keeping z.
 */
#include "platform/ui/Anchor.h"

#include "platform/input/Camera.h"

namespace vn {

namespace {

// The side's point as fractions of a rectangle, from its bottom-left corner.
Vec2 Fraction(AnchorSide side) {
    const int i = static_cast<int>(side);
    // Right is 5: 5 % 3 = 2 gives x 1.0, and the integer division 5 / 3 = 1 gives y 0.5.
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace

Vec2 Anchor::TargetPoint() const {
    RectF area;
    if (const Widget* w = container.Get()) {
        area = w->WorldRect();
    } else {
        const Vec2 origin = Camera::Ui()->ScreenToWorldPoint({0, 0}).xy();
        area = {origin.x, origin.y, float(kLogicalWidth), float(kLogicalHeight)};
    }
    const Vec2 f = Fraction(side);
    return {area.x + f.x * area.w + pixel_offset.x, area.y + f.y * area.h + pixel_offset.y};
}

void Anchor::Reposition() {
    const Vec2 p = TargetPoint();
    const Vec3 now = transform().Position();
    if (now.x != p.x || now.y != p.y) transform().SetPosition({p.x, p.y, now.z});
}

}  // namespace vn
