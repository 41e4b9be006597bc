/*
 * Finds the nearest live 3D collider along a ray, asking each one in turn.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace vn {

bool Physics::Raycast(const Ray& ray, float max_distance, RaycastHit& hit) {
    PhysicsWorld* physics = PhysicsWorld::Current();
    const float length = ray.direction.Length();
    // Written this way round, the test rejects NaN as well as zero.
    if (!physics || !(length > 0)) return false;
    const Ray unit{ray.origin, ray.direction * (1 / length)};
    Collider* nearest = nullptr;
    float nearest_distance = max_distance;
    for (Collider* c : physics->Colliders3D()) {
        float d = 0;
        // The best distance so far is the limit for the next collider.
        if (!c->IsLive() || !c->Raycast(unit, nearest_distance, d)) continue;
        // On a tie the earlier collider wins. On a miss hit is left unchanged.
        if (!nearest || d < nearest_distance) {
            nearest = c;
            nearest_distance = d;
        }
    }
    if (!nearest) return false;
    hit = {nearest, nearest->Owner(), unit.At(nearest_distance), nearest_distance};
    return true;
}

}  // namespace vn
