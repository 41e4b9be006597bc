/*
 * Turns two edge offsets into a widget size plus an Anchor side and pixel offset. The side is a
 * number, row * 3 + column, and each method replaces one part and keeps the other, so the two can
 * be called in either order.
 */
#include "game/story/EdgeAnchor.h"

#include "platform/ui/Anchor.h"

namespace vn {

namespace {

int Step(float relative) {
    return relative < 0.25f ? 0 : relative < 0.75f ? 1 : 2;
}

Anchor& AnchorOf(Widget& widget) {
    GameObject* owner = widget.Owner();
    Anchor* anchor = owner->GetComponent<Anchor>();
    if (!anchor) anchor = owner->AddComponent<Anchor>();
    return *anchor;
}

}  // namespace

void EdgeAnchor::Horizontal(Widget& widget, float relative, float left, float right) {
    Anchor& anchor = AnchorOf(widget);
    const int row = static_cast<int>(anchor.side) / 3;
    anchor.side = static_cast<AnchorSide>(row * 3 + Step(relative));
    widget.size.x = right - left;
    // The offset places the pivot, not the left edge: left 10, right 110 and pivot 0.5 give width
    // 100 and offset 10 + 50 = 60.
    anchor.pixel_offset.x = left + widget.pivot.x * (right - left);
    anchor.Reposition();
}

void EdgeAnchor::Vertical(Widget& widget, float relative, float bottom, float top) {
    Anchor& anchor = AnchorOf(widget);
    // Side 7 is row 2, column 1; with relative 0 it becomes 0 * 3 + 1 = 1.
    const int column = static_cast<int>(anchor.side) % 3;
    anchor.side = static_cast<AnchorSide>(Step(relative) * 3 + column);
    widget.size.y = top - bottom;
    anchor.pixel_offset.y = bottom + widget.pivot.y * (top - bottom);
    anchor.Reposition();
}

}  // namespace vn
