#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace vn {

class PhysicsWorld;

enum class PhysicsKind { Collider2D, Collider3D, Body2D, Body3D };

// A collider or body: while enabled in an active object it belongs to the current PhysicsWorld,
// which is all queries and steps look at. A subclass that overrides the hooks below calls them too.
class PhysicsMember : public Component {
  public:
    explicit PhysicsMember(PhysicsKind kind) : kind_(kind) {}
    ~PhysicsMember() override;

    PhysicsKind Kind() const { return kind_; }
    // Enabled, active, and not waiting to be destroyed: what queries hit and steps move.
    bool IsLive() const { return enabled_notified && IsActiveAndEnabled() && !Owner()->IsDestroyed(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Engine internals, kept by the world while this is a member.
    PhysicsWorld* world = nullptr;
    std::uint64_t registration = 0;

  private:
    PhysicsKind kind_;
};

}  // namespace vn
