/*
 * Finds the 2D colliders under a world point, topmost first. OverlapPointAll passes the current
 * world's colliders through the liveness, shape and optional pick_shown tests, wraps each survivor
 * in a Ranked record and sorts those with Above; OverlapPoint takes the front of the result. The
 * two setters store their callbacks on the world that is current at the call, so another world
 * does not inherit them.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"

namespace vn {

namespace {

struct Ranked {
    Collider2D* collider;
    std::int64_t key;
    float z;
    std::vector<int> path;  // scene, then sibling indices from the root down
};

// Indices are gathered from the object up and the scene is pushed last, so the reversed path reads
// downwards: index 1 under a root of index 0 in scene 0 gives {0, 0, 1}.
std::vector<int> HierarchyPath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o; o = o->Parent()) path.push_back(o->SiblingIndex());
    int scene = 0;
    if (SceneManager* sm = SceneManager::Current()) {
        const auto scenes = sm->AllScenes();
        // A scene that is not in the list gets the list's size, one past the last real index.
        scene = int(std::find(scenes.begin(), scenes.end(), object.GetScene()) - scenes.begin());
    }
    path.push_back(scene);
    std::reverse(path.begin(), path.end());
    return path;
}

bool Above(const Ranked& a, const Ranked& b) {
    if (a.key != b.key) return a.key > b.key;
    if (a.z != b.z) return a.z < b.z;
    // A child comes after its parent, so it sorts above it, as it is drawn.
    if (a.path != b.path) return b.path < a.path;
    // Registrations are unique within a world, so no two colliders tie and the order is
    // repeatable.
    return a.collider->registration > b.collider->registration;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!physics) return {};
    std::vector<Ranked> hits;
    for (Collider2D* c : physics->Colliders2D()) {
        if (!c->IsLive() || !c->OverlapPoint(world)) continue;
        const GameObject& owner = *c->Owner();
        if (physics->pick_shown && !physics->pick_shown(owner, world)) continue;
        hits.push_back({c, physics->pick_order ? physics->pick_order(owner) : 0, owner.transform.Position().z,
                        HierarchyPath(owner)});
    }
    std::sort(hits.begin(), hits.end(), Above);
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (const Ranked& r : hits) out.push_back(r.collider);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
    const auto all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

void Physics2D::SetPickOrder(PickOrder order) {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) {
        physics->pick_order = std::move(order);
    } else {
        Log::Warn("physics: pick order set with no PhysicsWorld; ignored");
    }
}

void Physics2D::SetPickShown(PickShown shown) {
    if (PhysicsWorld* physics = PhysicsWorld::Current()) {
        physics->pick_shown = std::move(shown);
    } else {
        Log::Warn("physics: pick clip set with no PhysicsWorld; ignored");
    }
}

}  // namespace vn
