#pragma once
#include "platform/ui/Widget.h"

namespace vn {

// Pins a widget's two edges on one axis to a line of its container (or of the screen), each edge
// shifted by its own offset in pixels: relative 0 is the container's left (bottom) edge, 0.5 its
// middle, 1 its right (top). The widget takes the size between the edges and keeps its place on the
// other axis. It works through the engine's Anchor on the widget's object (added when missing), so a
// container that moves later still carries the widget along.
class EdgeAnchor {
  public:
    static void Horizontal(Widget& widget, float relative, float left, float right);
    static void Vertical(Widget& widget, float relative, float bottom, float top);
};

}  // namespace vn
