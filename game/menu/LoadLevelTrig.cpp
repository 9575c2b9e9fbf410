#include "game/menu/LoadLevelTrig.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

bool LoadLevelTrig::isPlayer(const eng::GameObject* object) { return object && object->tag == "Player"; }

void LoadLevelTrig::OnTriggerEnter(eng::Collider* other) {
    if (other && isPlayer(other->gameObject())) loadScene();
}

// An index outside the build is refused by the world with a log line.
void LoadLevelTrig::loadScene() { world().loadScene(sceneIndex); }
