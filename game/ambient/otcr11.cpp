/*
 * Shows one object while the player is inside the zone; enter and exit share show(), which ignores
 * any other collider.
 */
#include "game/ambient/otcr11.h"

#include "engine/physics/Collider.h"
#include "game/menu/LoadLevelTrig.h"

void otcr11::OnTriggerEnter(eng::Collider* other) { show(other, true); }
void otcr11::OnTriggerExit(eng::Collider* other) { show(other, false); }

void otcr11::show(eng::Collider* other, bool on) {
    if (!other || !LoadLevelTrig::isPlayer(other->gameObject())) return;
    if (eng::GameObject* o = need(obj, "obj")) o->SetActive(on);
}
