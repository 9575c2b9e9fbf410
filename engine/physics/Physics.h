#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace eng {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

// Queries on the current world's physics.
class Physics {
public:
    // Solid colliders touching the sphere, on the layers of the mask, in registration order.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Ignore);
    static bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                            QueryTriggers triggers = QueryTriggers::Ignore);
    // Nearest hit along the ray within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e6f, LayerMask mask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    static Vec3 gravity();
    static void setGravity(Vec3 g);
    // The layer table: which layers' colliders touch each other (every pair does until told
    // otherwise). It holds for contacts, triggers and the character's sweeps; queries keep
    // their own masks.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

} // namespace eng
