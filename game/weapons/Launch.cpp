/*
 * Copies a projectile at the muzzle and pushes it forward.
 */
#include "game/weapons/Launch.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

eng::GameObject* launch(eng::GameObject* projectile, const eng::Transform& muzzle, float force) {
    eng::GameObject* copy = eng::World::current().Instantiate(projectile, muzzle.position(), muzzle.rotation());
    // A copy without a body gets no push but is still returned.
    if (eng::Rigidbody* body = copy->GetComponent<eng::Rigidbody>())
        body->AddForce(muzzle.forward() * force, eng::ForceMode::Force);
    return copy;
}
