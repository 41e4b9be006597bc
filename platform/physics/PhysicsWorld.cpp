/*
 * Keeps the enabled colliders and bodies in one list per PhysicsKind and works out which colliders
 * touch. Members enter through Add and leave through Remove; Step integrates the live bodies and
 * then calls UpdateContacts, which builds the touching pairs for 2D and 3D separately and hands
 * each set to the ContactTracker. One world at a time is current, held in a file-level pointer
 * that members and queries read.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rigidbody2D.h"

namespace vn {

namespace {

PhysicsWorld* g_current = nullptr;

std::size_t Slot(PhysicsKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    if (!g_current) g_current = this;
}

// Members can outlive the world, so their back pointers are cleared; otherwise a later OnDisable
// or destructor would call Remove on a dead object. No other world takes over as current.
PhysicsWorld::~PhysicsWorld() {
    for (auto& list : members_)
        for (PhysicsMember* m : list) m->world = nullptr;
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}
void PhysicsWorld::SetCurrent(PhysicsWorld* world) {
    g_current = world;
}

void PhysicsWorld::NoteMissing(const std::string& type_name) {
    static bool said = false;
    if (said) return;
    said = true;
    Log::Warn("physics: " + (type_name.empty() ? std::string("a collider") : type_name) +
              " was enabled with no PhysicsWorld; it takes no part in queries or contacts");
}

// A second Add is ignored. Each successful one hands out a fresh registration, so a collider
// disabled and enabled again counts as the latest.
void PhysicsWorld::Add(PhysicsMember* member) {
    if (member->world) return;
    member->world = this;
    member->registration = next_registration_++;
    ++pick_changes_;
    members_[Slot(member->Kind())].push_back(member);
}

void PhysicsWorld::Remove(PhysicsMember* member, bool tell_leaver) {
    if (member->world != this) return;
    // The member is unlinked before the tracker is told, so a nested Remove returns at once. Its
    // registration stays intact because Forget looks it up by that number.
    member->world = nullptr;
    ++pick_changes_;
    std::erase(members_[Slot(member->Kind())], member);
    contacts_.Forget(member->registration, tell_leaver);
}

// The cast is unchecked: `kind` must be the one T passes to PhysicsMember. The result is a copy,
// so a member joining or leaving does not upset a caller's loop.
template <class T>
std::vector<T*> PhysicsWorld::Members(PhysicsKind kind) const {
    std::vector<T*> out;
    out.reserve(members_[Slot(kind)].size());
    for (PhysicsMember* m : members_[Slot(kind)]) out.push_back(static_cast<T*>(m));
    return out;
}

std::vector<Collider2D*> PhysicsWorld::Colliders2D() const {
    return Members<Collider2D>(PhysicsKind::Collider2D);
}
std::vector<Collider*> PhysicsWorld::Colliders3D() const {
    return Members<Collider>(PhysicsKind::Collider3D);
}

void PhysicsWorld::Step(float dt) {
    for (Rigidbody2D* body : Members<Rigidbody2D>(PhysicsKind::Body2D))
        if (body->IsLive()) body->Integrate(gravity_2d, dt);
    for (Rigidbody* body : Members<Rigidbody>(PhysicsKind::Body3D))
        if (body->IsLive()) body->Integrate(gravity_3d, dt);
    UpdateContacts();
}

void PhysicsWorld::UpdateContacts() {
    UpdateContactsOf<Collider2D>(PhysicsKind::Collider2D);
    UpdateContactsOf<Collider>(PhysicsKind::Collider3D);
}

namespace {
Shape2D ShapeOf(const Collider2D& c) {
    return c.WorldShape();
}
Aabb ShapeOf(const Collider& c) {
    return c.WorldBounds();
}
}  // namespace

template <class C>
void PhysicsWorld::UpdateContactsOf(PhysicsKind kind) {
    const bool is_2d = kind == PhysicsKind::Collider2D;
    // Only a collider on a body touches anything: with no body there are no pairs to look for, and
    // no collider's shape needs working out.
    const PhysicsKind body_kind = is_2d ? PhysicsKind::Body2D : PhysicsKind::Body3D;
    const auto& bodies = members_[Slot(body_kind)];
    if (std::none_of(bodies.begin(), bodies.end(), [](const PhysicsMember* b) { return b->IsLive(); })) {
        // The empty list is still handed over, since it tells the tracker that no pair of this
        // dimension touches now.
        contacts_.Update({}, is_2d);
        return;
    }
    // The shape is stored so that it is computed once per collider, not once per pair.
    struct Entry {
        C* collider;
        const PhysicsMember* body;
        decltype(ShapeOf(std::declval<const C&>())) shape;
    };
    std::vector<Entry> live;
    for (C* c : Members<C>(kind))
        if (c->IsLive()) live.push_back({c, c->AttachedBody(), ShapeOf(*c)});
    std::vector<ContactTracker::Touch> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (!live[i].body) continue;
        for (std::size_t j = 0; j < live.size(); ++j) {
            // With bodies at 0 and 2 and a bodiless collider at 1, the pairs tried are (0,1),
            // (0,2) and (2,1): each once, with a body always on the `a` side.
            if (j == i || (live[j].body && j < i)) continue;  // a pair of two bodies is met twice
            if (live[j].body == live[i].body) continue;       // parts of one body never touch each other
            if (live[j].collider->Owner() == live[i].collider->Owner()) continue;
            if (!Overlaps(live[i].shape, live[j].shape)) continue;
            C* a = live[i].collider;
            C* b = live[j].collider;
            now.push_back({a->registration, a, b->registration, b, a->is_trigger || b->is_trigger, is_2d});
        }
    }
    contacts_.Update(now, is_2d);
}

}  // namespace vn
