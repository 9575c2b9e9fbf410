/*
 * Switches the listed objects on when the player enters; having no exit handler, it never hides
 * them again.
 */
#include "game/ambient/otcr.h"

#include "engine/physics/Collider.h"
#include "game/menu/LoadLevelTrig.h"

void otcr::OnTriggerEnter(eng::Collider* other) {
    if (!other || !LoadLevelTrig::isPlayer(other->gameObject())) return;
    for (std::size_t i = 0; i < obj.size(); ++i)
        if (eng::GameObject* o = need(obj[i], "obj")) o->SetActive(true);
}
