/*
 * Measures a widget from its transform, size and pivot, and prepares the quad a drawing widget
 * starts from.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/ui/Panel.h"

namespace vn {

RectF Widget::LocalRect() const {
    const Vec2 s = RectSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// fabs keeps a mirrored widget's size from turning negative: width 100 at scale -2 gives 200, and
// with pivot 0.5 at x 300 the left edge is 200.
RectF Widget::WorldRect() const {
    const Vec3 position = transform().Position();
    const Vec3 scale = transform().LossyScale();
    const Vec2 s = RectSize();
    const float w = s.x * std::fabs(scale.x);
    const float h = s.y * std::fabs(scale.y);
    return {position.x - pivot.x * w, position.y - pivot.y * h, w, h};
}

float Widget::WorldRotation() const {
    return transform().WorldEuler().z;
}

Panel* Widget::OwnerPanel() const {
    return Panel::Enclosing(Owner());
}

float Widget::FinalAlpha() const {
    const Panel* panel = OwnerPanel();
    return color.a * (panel ? panel->FinalAlpha() : 1.f);
}

void Widget::Draw(RenderBackend&, const DrawState&) {}

DrawQuad Widget::BaseQuad(const DrawState& state) const {
    DrawQuad quad;
    quad.dst = WorldRect();
    quad.dst.x -= state.view_offset.x;
    quad.dst.y -= state.view_offset.y;
    quad.rotation_deg = WorldRotation();
    quad.pivot = pivot;
    quad.color = color;
    // state.alpha already holds the product of the panels, so using FinalAlpha here would apply
    // them twice.
    quad.color.a *= state.alpha;
    quad.clip = state.clip;
    return quad;
}

}  // namespace vn
