#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"

namespace vn {

class Collider2D;

// Point queries against the 2D colliders of the current PhysicsWorld (triggers included).
class Physics2D {
  public:
    // The topmost collider containing the point, or nullptr.
    static Collider2D* OverlapPoint(Vec2 world);
    // Every collider containing the point, topmost first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
    // Higher keys are on top; ties fall back to the default order (smaller z on top, then later in
    // the hierarchy, then later enabled). An empty function restores the default.
    static void SetPickOrder(PickOrder order);
    // Points of a collider where this says its object does not show are passed over, so a collider
    // scrolled out of a clipped window takes no tap there. An empty function lets every point count.
    static void SetPickShown(PickShown shown);
};

}  // namespace vn
