#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/ui/ArtLibrary.h"

namespace vn {

class Component;
class GameObject;
class PhysicsWorld;
class SceneManager;
class Widget;

// Draws every active widget of the loaded scenes, ordered by (panel depth, widget depth, hierarchy
// order), and can hand the same order and the panels' clips to 2D picking, so what is drawn on top
// takes the tap and nothing clipped away takes one.
// The order is kept between frames and sorted again only when the widgets or their depths change.
class UiRenderer {
  public:
    // `art_root`: the folder sprites' art paths start from, content/art in the game.
    explicit UiRenderer(std::string art_root = {}) { art_.SetRoot(std::move(art_root)); }
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void SetArtRoot(std::string path) { art_.SetRoot(std::move(path)); }
    ArtLibrary& Art() { return art_; }

    void Render(SceneManager& scenes, RenderBackend& backend, Color clear);
    // Collects and orders the widgets without drawing them (Render does it first).
    void Refresh(SceneManager& scenes);

    // As of the last Render or Refresh, bottom first.
    std::vector<Widget*> DrawOrder() const;
    // Higher is on top: the rank of the topmost widget on the object or, failing that, its nearest
    // ancestor with one; -1 below every widget.
    std::int64_t PickRank(const GameObject& object) const;
    // Physics2D picks by PickRank from now on, refreshed once per frame from SceneManager::Current(),
    // and passes over points outside the clips of the panels an object is in.
    void InstallPicking();
    // How many times the order was sorted (it is kept while nothing changes).
    std::size_t SortCount() const { return sort_count_; }

  private:
    struct Entry {
        Widget* widget;
        const GameObject* owner;
        std::uint32_t slot, generation;  // identity that survives address reuse
        int panel_depth, depth;
        float alpha;
        std::optional<RectF> clip;
    };
    struct Context {
        int panel_depth = 0;
        float alpha = 1;
        std::optional<RectF> clip;
    };
    // What a component of this dynamic type is to drawing, found once per type: every frame visits
    // every component of every loaded scene, most of them neither, and a dynamic_cast that fails
    // walks the type's bases comparing names.
    struct Kind {
        bool panel = false, widget = false;
    };
    Kind KindOf(const Component& component);
    void Collect(const GameObject& object, Context context);
    bool SameKeysAsSorted() const;
    void Sort();

    ArtLibrary art_;
    std::vector<Entry> entries_;      // this frame, in hierarchy order
    std::vector<Entry> sorted_keys_;  // the entries the order was sorted from
    std::vector<std::size_t> order_;  // indices into entries_, bottom first
    std::unordered_map<const GameObject*, std::int64_t> ranks_;
    std::unordered_map<const std::type_info*, Kind> kinds_;
    std::size_t sort_count_ = 0;
    std::int64_t pick_frame_ = -1;
    PhysicsWorld* picking_world_ = nullptr;
};

}  // namespace vn
