/*
 * Walks the active objects of the scenes, gathers their enabled widgets with the depth, alpha and
 * clip that the panels above hand down, and draws them bottom first. Refresh rebuilds entries_ on
 * each call but leaves order_, which indexes into it, alone while the keys match the last sorted
 * ones. Sort fills ranks_ along with order_, and PickRank reads those ranks so that taps follow
 * the drawing order. The order callback of InstallPicking captures this renderer, so the
 * destructor has to take it back.
 */
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <numeric>

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Camera.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace vn {

UiRenderer::~UiRenderer() {
    // The world keeps calling the installed order: take it back, but only from the world it went to.
    if (picking_world_ && PhysicsWorld::Current() == picking_world_) {
        picking_world_->pick_order = {};
        picking_world_->pick_shown = {};
    }
}

// The map is keyed by dynamic type, so the two casts run once and their answer serves later
// components of the same type. A type that is both panel and widget sets both flags.
UiRenderer::Kind UiRenderer::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    if (auto it = kinds_.find(type); it != kinds_.end()) return it->second;
    const Kind kind{dynamic_cast<const Panel*>(&component) != nullptr,
                    dynamic_cast<const Widget*>(&component) != nullptr};
    kinds_.emplace(type, kind);
    return kind;
}

// The context comes by value, so what a panel changes reaches its own object and the children
// below but not the siblings. An inactive or destroyed object drops its whole subtree.
void UiRenderer::Collect(const GameObject& object, Context context) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const auto& components = object.Components();
    // Panels are looked for before widgets, so a panel affects the widgets beside it whatever the
    // component order, and the first enabled one wins. The inner depth replaces the outer, while
    // alpha multiplies: 0.5 inside 0.5 gives 0.25.
    for (const auto& c : components)
        if (auto* panel = KindOf(*c).panel ? dynamic_cast<Panel*>(c.get()) : nullptr;
            panel && panel->Enabled()) {
            context.panel_depth = panel->depth;
            context.alpha *= panel->alpha;
            context.clip = Intersect(context.clip, panel->OwnWorldClip());
            break;
        }
    for (const auto& c : components)
        if (auto* widget = KindOf(*c).widget ? dynamic_cast<Widget*>(c.get()) : nullptr;
            widget && widget->Enabled())
            entries_.push_back({widget, &object, widget->SlotIndex(), widget->Generation(),
                                context.panel_depth, widget->depth, context.alpha, context.clip});
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), context);
}

// Compared position by position, so an added, removed or moved widget counts as a change. Alpha
// and clip are left out because they don't affect the order; Render reads them from the fresh
// entries_.
bool UiRenderer::SameKeysAsSorted() const {
    return std::equal(entries_.begin(), entries_.end(), sorted_keys_.begin(), sorted_keys_.end(),
                      [](const Entry& a, const Entry& b) {
                          return a.slot == b.slot && a.generation == b.generation && a.owner == b.owner &&
                                 a.panel_depth == b.panel_depth && a.depth == b.depth;
                      });
}

void UiRenderer::Sort() {
    order_.resize(entries_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // Stable: equal depths keep the hierarchy order.
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        if (x.panel_depth != y.panel_depth) return x.panel_depth < y.panel_depth;
        return x.depth < y.depth;
    });
    // Ranks count from 0 at the bottom. An object with widgets at ranks 2 and 5 gets 5, its
    // topmost.
    ranks_.clear();
    for (std::size_t rank = 0; rank < order_.size(); ++rank) {
        auto& slot = ranks_[entries_[order_[rank]].owner];
        slot = std::max<std::int64_t>(slot, std::int64_t(rank));
    }
    // The pointers in this copy may outlive their objects, so they may be compared but not
    // followed.
    sorted_keys_ = entries_;
    ++sort_count_;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->NotePickOrderChanged();
}

void UiRenderer::Refresh(SceneManager& scenes) {
    entries_.clear();
    for (Scene* scene : scenes.AllScenes())
        for (GameObject* root : scene->RootObjects()) Collect(*root, Context{});
    if (!SameKeysAsSorted()) Sort();
}

void UiRenderer::Render(SceneManager& scenes, RenderBackend& backend, Color clear) {
    Refresh(scenes);
    const Vec2 view = Camera::Ui()->ViewOffset();
    backend.BeginFrame(clear);
    for (std::size_t i : order_) {
        const Entry& e = entries_[i];
        DrawState state{e.alpha, e.clip, &art_, view};
        // Clips are gathered in world coordinates. A clip at x 150 under a view offset of 100
        // lands at 50 on screen, and the entry itself keeps the world value.
        if (state.clip) {
            state.clip->x -= view.x;
            state.clip->y -= view.y;
        }
        e.widget->Draw(backend, state);
    }
    backend.EndFrame();
}

std::vector<Widget*> UiRenderer::DrawOrder() const {
    std::vector<Widget*> out;
    out.reserve(order_.size());
    for (std::size_t i : order_) out.push_back(entries_[i].widget);
    return out;
}

std::int64_t UiRenderer::PickRank(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto it = ranks_.find(o); it != ranks_.end()) return it->second;
    return -1;
}

void UiRenderer::InstallPicking() {
    picking_world_ = PhysicsWorld::Current();
    Physics2D::SetPickOrder([this](const GameObject& object) {
        // Taps are routed before this frame's Render, after last frame's loads and destroys: bring the
        // order up to date once per frame.
        if (SceneManager* scenes = SceneManager::Current(); scenes && pick_frame_ != Time::FrameCount()) {
            Refresh(*scenes);
            pick_frame_ = Time::FrameCount();
        }
        return PickRank(object);
    });
    Physics2D::SetPickShown([](const GameObject& object, Vec2 world) {
        // With no enclosing panel, or one without a clip, the object can be picked at any point.
        const Panel* panel = Panel::Enclosing(&object);
        const std::optional<RectF> clip = panel ? panel->WorldClip() : std::nullopt;
        return !clip || clip->Contains(world);
    });
}

}  // namespace vn
