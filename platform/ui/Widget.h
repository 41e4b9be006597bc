#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"

namespace vn {

class ArtLibrary;
class Panel;

// What the renderer knows about a widget's surroundings when it draws it.
struct DrawState {
    float alpha = 1;            // the enclosing panels' alpha, multiplied
    std::optional<RectF> clip;  // where the enclosing panels clip, on screen
    ArtLibrary* art = nullptr;
    Vec2 view_offset;  // world minus screen, as the UI camera looks
};

// A rectangle on screen with a colour and a depth. The base draws nothing: it is a container that
// anchors, colliders and layout can measure.
class Widget : public Component {
  public:
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the bottom-left; the point the transform's position sits on
    Color color;
    int depth = 0;

    // The size the widget covers before scaling (a label without a set size reports its text).
    virtual Vec2 RectSize() const { return size; }
    // In the object's own space: the pivot at the origin.
    RectF LocalRect() const;
    // In logical pixels, from the world position and scale, before the rotation about z.
    RectF WorldRect() const;
    float WorldRotation() const;

    // The nearest enabled panel on this object or above it; nullptr when there is none.
    Panel* OwnerPanel() const;
    // The widget's alpha times that of every enclosing panel.
    float FinalAlpha() const;

    virtual void Draw(RenderBackend& backend, const DrawState& state);

  protected:
    // A quad covering the world rect, rotated about the pivot, in this widget's colour and alpha.
    DrawQuad BaseQuad(const DrawState& state) const;
};

}  // namespace vn
