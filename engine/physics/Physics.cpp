/*
 * Static front for physics queries and settings. Each call looks up the PhysicsWorld of the
 * current world and hands its arguments on, so nothing is kept here between calls and the answers
 * follow whichever world is current.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {
PhysicsWorld& physics() { return World::current().service<PhysicsWorld>(); }
} // namespace

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    return physics().overlapSphere(center, radius, mask, triggers);
}

bool Physics::CheckSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) {
    // Gathers the whole overlap list only to ask whether it is empty, so it costs as much as
    // OverlapSphere.
    return !physics().overlapSphere(center, radius, mask, triggers).empty();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return physics().raycast(ray, maxDistance, mask, triggers, &hit);
}

Vec3 Physics::gravity() { return physics().gravity(); }
void Physics::setGravity(Vec3 g) { physics().setGravity(g); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    physics().ignoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !physics().layersCollide(layer1, layer2); }

} // namespace eng
