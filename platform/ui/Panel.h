#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/render/RenderBackend.h"

namespace vn {

// Groups the widgets below it: their draw order starts from the panel's depth, their alpha is
// multiplied by the panel's, and with a clip nothing of them shows outside it (scroll views).
// Nested panels: a widget belongs to the nearest one; alpha and clips still combine upwards.
class Panel : public Component {
  public:
    int depth = 0;
    float alpha = 1;
    std::optional<RectF> clip;  // in the panel's own space, bottom-left corner and size

    // The nearest enabled panel on `object` or above it.
    static Panel* Enclosing(const GameObject* object);
    Panel* ParentPanel() const;
    float FinalAlpha() const;
    // This panel's clip in logical pixels, intersected with the enclosing panels' clips.
    std::optional<RectF> WorldClip() const;
    // Just this panel's clip in logical pixels.
    std::optional<RectF> OwnWorldClip() const;
};

// The overlap of two rectangles; empty (w = h = 0) when they do not meet.
RectF Intersect(const RectF& a, const RectF& b);
std::optional<RectF> Intersect(const std::optional<RectF>& a, const std::optional<RectF>& b);

}  // namespace vn
