#include "game/menu/LoadLevelTrig.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#if __has_include("engine/physics/Collider.h")
#include "engine/physics/Collider.h"
#define LOADLEVELTRIG_HAS_COLLIDER 1
#endif

bool LoadLevelTrig::isPlayer(const eng::GameObject* object) { return object && object->tag == "Player"; }

void LoadLevelTrig::OnTriggerEnter(eng::Collider* other) {
#ifdef LOADLEVELTRIG_HAS_COLLIDER
    if (other && isPlayer(other->gameObject())) loadScene();
#else
    (void)other;
#endif
}

// An index outside the build is refused by the world with a log line.
void LoadLevelTrig::loadScene() { world().loadScene(sceneIndex); }
