#pragma once
#include <optional>

#include "platform/ui/Panel.h"

namespace vn {

// A window onto a taller (or wider) content object: the Panel on its object clips to the window,
// and dragging on its BoxCollider2D (added to cover the clip when missing) moves the content, never
// past its ends. Content shorter than the window stays at the top (or left).
// Children that take taps themselves (buttons in a list) pass drags on with a DragScrollView.
class ScrollView : public Component {
  public:
    Ref<GameObject> content;
    bool vertical = true;
    bool horizontal = false;

    // 0 shows the top (left) end, 1 the bottom (right) end, on the axes that scroll.
    void ScrollTo(float amount);
    void ResetPosition() { ScrollTo(0); }
    // Where the content is, 0..1 per axis (0 when it fits).
    Vec2 ScrollAmount() const;
    // Moves the content by a world-space delta, then keeps it inside its bounds.
    void MoveBy(Vec2 delta);

    // The window, in world units.
    std::optional<RectF> ViewRect() const;
    // Every active widget under the content, in world units; nullopt when it has none.
    std::optional<RectF> ContentBounds() const;

    void Awake() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override { dragging_ = false; }

  private:
    static std::optional<Vec2> PointerWorld();
    void Shift(Vec2 delta);

    bool dragging_ = false;
    Vec2 last_pointer_;
};

}  // namespace vn
