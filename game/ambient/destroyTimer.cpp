#include "game/ambient/destroyTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void destroyTimer::Start() { StartCoroutine(destroyLater()); }

eng::Routine destroyTimer::destroyLater() {
    co_await eng::Wait(kColliderLife);
    // Whatever shape the copy was given, box, sphere or capsule.
    for (eng::Collider* c : gameObject()->GetComponents<eng::Collider>()) c->setEnabled(false);
    co_await eng::Wait(destTime);
    world().Destroy(gameObject());
}
