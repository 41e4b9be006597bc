#pragma once

namespace vn {

// Colliders and rigid bodies, by the names scene files use.
void RegisterPhysicsComponents();

}  // namespace vn
