/*
 * Deactivates the listed objects on the player's entry, skipping null references; nothing is
 * destroyed here.
 */
#include "game/kitchen/podbor.h"

#include "engine/physics/Collider.h"
#include "game/menu/LoadLevelTrig.h"

void podbor::OnTriggerEnter(eng::Collider* other) {
    if (!other || !LoadLevelTrig::isPlayer(other->gameObject())) return;
    for (auto& o : obj) {
        if (eng::GameObject* g = o) g->SetActive(false);
    }
}
