#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsMember.h"

namespace vn {

class Collider;
class Collider2D;
class GameObject;

// Higher is drawn on top; used to order 2D point hits.
using PickOrder = std::function<std::int64_t(const GameObject&)>;
// Whether the object shows at a world point; a collider where its object is clipped away takes no tap.
using PickShown = std::function<bool(const GameObject&, Vec2 world)>;

// The colliders and bodies of one engine. They join when enabled in an active object and leave when
// disabled or destroyed, so queries and steps never walk the scene. Colliders enabled while no world
// is current never join: make the world before loading scenes.
class PhysicsWorld {
  public:
    PhysicsWorld();  // becomes current when none is
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current();
    static void SetCurrent(PhysicsWorld* world);
    // One log line the first time a collider or body is enabled with no world to join.
    static void NoteMissing(const std::string& type_name);

    // World units are logical pixels: 981 px/s^2 is 9.81 m/s^2 at 100 px a metre.
    Vec2 gravity_2d{0, -981};
    Vec3 gravity_3d{0, -981, 0};
    PickOrder pick_order;  // empty: nearer (smaller z) on top, then later in the hierarchy
    PickShown pick_shown;  // empty: every point of a live collider shows

    // Moves the bodies by one step of `dt` seconds, then updates contacts.
    void Step(float dt);
    // Contacts from where things are now: bodies moved by hand are noticed without a step.
    void UpdateContacts();

    void Add(PhysicsMember* member);
    // `tell_leaver`: whether the leaving collider's own object hears the Exit of its contacts.
    void Remove(PhysicsMember* member, bool tell_leaver = true);

    // In the order they joined.
    std::vector<Collider2D*> Colliders2D() const;
    std::vector<Collider*> Colliders3D() const;
    std::size_t ContactCount() const { return contacts_.Count(); }

    // Counts what changes which collider a point picks, apart from where things are (see
    // Transform::ChangeCount): colliders joining or leaving, and the draw order pick_order follows.
    std::uint64_t PickChanges() const { return pick_changes_; }
    void NotePickOrderChanged() { ++pick_changes_; }

  private:
    template <class T>
    std::vector<T*> Members(PhysicsKind kind) const;
    template <class C>
    void UpdateContactsOf(PhysicsKind kind);

    std::array<std::vector<PhysicsMember*>, 4> members_;  // by PhysicsKind
    std::uint64_t next_registration_ = 1;
    std::uint64_t pick_changes_ = 0;
    ContactTracker contacts_;
};

}  // namespace vn
