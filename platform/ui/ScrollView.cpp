/*
 * Scrolls by moving the content object in world space while the panel's window stays where it is.
 * A press records the pointer, each drag hands the distance since the last one to MoveBy, and
 * MoveBy shifts the content and then corrects any overrun. Window and content bounds are measured
 * afresh on each call, so widgets added or resized between calls are taken into account. Without a
 * Panel on the object, or without content, nothing moves.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Widget.h"

namespace vn {

void ScrollView::Awake() {
    auto* panel = Owner()->GetComponent<Panel>();
    if (!panel || !panel->clip) {
        Log::Warn("ui: ScrollView on " + Owner()->Path() + " has no Panel with a clip; it will not scroll");
        return;
    }
    // A collider that is already there keeps its own size. A new one is centred on the clip: x 10
    // and width 100 give an offset of 60.
    if (!Owner()->GetComponent<BoxCollider2D>()) {
        auto* box = Owner()->AddComponent<BoxCollider2D>();
        box->size = {panel->clip->w, panel->clip->h};
        box->offset = {panel->clip->x + panel->clip->w / 2, panel->clip->y + panel->clip->h / 2};
    }
}

std::optional<RectF> ScrollView::ViewRect() const {
    const auto* panel = Owner()->GetComponent<Panel>();
    return panel ? panel->OwnWorldClip() : std::nullopt;
}

std::optional<RectF> ScrollView::ContentBounds() const {
    const GameObject* root = content.Get();
    if (!root) return std::nullopt;
    std::optional<RectF> bounds;
    for (const Widget* w : root->GetComponentsInChildren<Widget>()) {
        // A disabled widget must not count, or the list could be scrolled into blank space.
        if (!w->Enabled()) continue;
        const RectF r = w->WorldRect();
        if (!bounds) {
            bounds = r;
            continue;
        }
        const float x0 = std::min(bounds->x, r.x), y0 = std::min(bounds->y, r.y);
        const float x1 = std::max(bounds->x + bounds->w, r.x + r.w),
                    y1 = std::max(bounds->y + bounds->h, r.y + r.h);
        bounds = RectF{x0, y0, x1 - x0, y1 - y0};
    }
    return bounds;
}

void ScrollView::Shift(Vec2 delta) {
    if (GameObject* c = content.Get()) {
        const Vec3 p = c->transform.Position();
        c->transform.SetPosition({p.x + delta.x, p.y + delta.y, p.z});
    }
}

void ScrollView::MoveBy(Vec2 delta) {
    const auto view = ViewRect();
    if (!view) return;
    Shift({horizontal ? delta.x : 0, vertical ? delta.y : 0});
    // Measured after the shift, so the correction starts from where the content is now.
    const auto bounds = ContentBounds();
    if (!bounds) return;
    // Back inside: the top (left) edge may not come below (right of) the window's, nor the far edge
    // above (left of) the window's far edge; content that fits sits at the top (left).
    Vec2 fix;
    // With a window from 0 to 400 and content from 50 to 1050, the bottom edge has risen too far
    // and fix.y is -50.
    if (vertical) {
        const float top = bounds->y + bounds->h, view_top = view->y + view->h;
        if (bounds->h <= view->h || top < view_top)
            fix.y = view_top - top;
        else if (bounds->y > view->y)
            fix.y = view->y - bounds->y;
    }
    if (horizontal) {
        const float right = bounds->x + bounds->w, view_right = view->x + view->w;
        if (bounds->w <= view->w || bounds->x > view->x)
            fix.x = view->x - bounds->x;
        else if (right < view_right)
            fix.x = view_right - right;
    }
    Shift(fix);
}

void ScrollView::ScrollTo(float amount) {
    const auto view = ViewRect();
    const auto bounds = ContentBounds();
    if (!view || !bounds) return;
    amount = std::clamp(amount, 0.f, 1.f);
    Vec2 delta;
    if (vertical) {
        // A window from 0 to 400 over content 1000 tall overflows by 600, so amount 0.5 puts the
        // content's top at 700. The delta counts from the current edge, so repeating a call moves
        // nothing more.
        const float overflow = std::max(0.f, bounds->h - view->h);
        delta.y = (view->y + view->h + amount * overflow) - (bounds->y + bounds->h);
    }
    if (horizontal) {
        const float overflow = std::max(0.f, bounds->w - view->w);
        delta.x = (view->x - amount * overflow) - bounds->x;
    }
    Shift(delta);
}

Vec2 ScrollView::ScrollAmount() const {
    const auto view = ViewRect();
    const auto bounds = ContentBounds();
    if (!view || !bounds) return {};
    Vec2 amount;
    // The test also keeps the division away from zero. Both axes are reported, even one whose
    // scroll flag is off.
    if (const float overflow = bounds->h - view->h; overflow > 0)
        amount.y = std::clamp(((bounds->y + bounds->h) - (view->y + view->h)) / overflow, 0.f, 1.f);
    if (const float overflow = bounds->w - view->w; overflow > 0)
        amount.x = std::clamp((view->x - bounds->x) / overflow, 0.f, 1.f);
    return amount;
}

std::optional<Vec2> ScrollView::PointerWorld() {
    const Input* input = Input::Current();
    if (!input) return std::nullopt;
    return Camera::Ui()->ScreenToWorldPoint(input->PointerPosition()).xy();
}

void ScrollView::OnPointerDown() {
    if (auto p = PointerWorld()) {
        dragging_ = true;
        last_pointer_ = *p;
    }
}

void ScrollView::OnPointerDrag() {
    if (!dragging_) return;
    if (auto p = PointerWorld()) {
        MoveBy(*p - last_pointer_);
        // Updated even when MoveBy held the content back, so turning round at an end moves it at
        // once.
        last_pointer_ = *p;
    }
}

}  // namespace vn
