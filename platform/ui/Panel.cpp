/*
 * Resolves alpha and clipping by walking up the object tree on each call, with nothing cached, so
 * a change in an outer panel shows at the next query. A disabled panel is passed over and adds
 * neither alpha nor clip.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

namespace vn {

Panel* Panel::Enclosing(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* panel = dynamic_cast<Panel*>(c.get()); panel && panel->Enabled()) return panel;
    return nullptr;
}

Panel* Panel::ParentPanel() const {
    // Starting above the owner keeps a panel from finding itself, which would make FinalAlpha and
    // WorldClip recurse without end.
    return Enclosing(Owner()->Parent());
}

float Panel::FinalAlpha() const {
    const Panel* parent = ParentPanel();
    return alpha * (parent ? parent->FinalAlpha() : 1.f);
}

std::optional<RectF> Panel::OwnWorldClip() const {
    if (!clip) return std::nullopt;
    const Vec3 corners[4] = {{clip->x, clip->y, 0},
                             {clip->x + clip->w, clip->y, 0},
                             {clip->x, clip->y + clip->h, 0},
                             {clip->x + clip->w, clip->y + clip->h, 0}};
    Vec3 lo = transform().TransformPoint(corners[0]);
    Vec3 hi = lo;
    // Rotation or a negative scale can make any corner the outermost, so all four are used; the
    // result is the upright box around them.
    for (const Vec3& c : corners) {
        const Vec3 p = transform().TransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
    }
    return RectF{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<RectF> Panel::WorldClip() const {
    const Panel* parent = ParentPanel();
    return Intersect(OwnWorldClip(), parent ? parent->WorldClip() : std::nullopt);
}

RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Edges that merely touch give an empty rectangle, which hides everything, unlike nullopt,
    // which means no clip.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<RectF> Intersect(const std::optional<RectF>& a, const std::optional<RectF>& b) {
    if (!a) return b;
    if (!b) return a;
    return Intersect(*a, *b);
}

}  // namespace vn
