/*
 * Walks object trees depth first and gives box and plane meshes without a collider a BoxCollider,
 * returning how many it made. An object that already has a collider keeps it, but its children are
 * still visited.
 */
#include "engine/physics/LevelColliders.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace eng {
namespace {

int addTo(GameObject* o) {
    int made = 0;
    auto* mesh = o->GetComponent<MeshRenderer>();
    if (mesh && !o->GetComponent<Collider>()) {
        if (mesh->mesh == Primitive::Box) {
            o->AddComponent<BoxCollider>();
            ++made;
        } else if (mesh->mesh == Primitive::Plane) {
            // A unit plane lies in x-z; give it a thin slab whose top is the surface.
            float sy = std::fabs(o->transform.lossyScale().y);
            // Divides by the y scale so that the slab is 0.1 thick in the world: at scale 2 the
            // local size is 0.05. A scale near zero counts as 1.
            float thick = LevelColliders::kPlaneThickness / (sy > 1e-4f ? sy : 1.0f);
            auto* box = o->AddComponent<BoxCollider>();
            box->size = {1.0f, thick, 1.0f};
            box->center = {0.0f, -thick * 0.5f, 0.0f};
            ++made;
        }
    }
    std::vector<GameObject*> kids = o->children();
    for (GameObject* k : kids) made += addTo(k);
    return made;
}

} // namespace

int LevelColliders::build(GameObject* root) { return root ? addTo(root) : 0; }

int LevelColliders::build(World& world) {
    int made = 0;
    for (GameObject* r : world.roots()) made += addTo(r);
    return made;
}

} // namespace eng
