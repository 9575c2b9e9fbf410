/*
 * Passes a trigger entry on to the tray only when the collider exists and LoadLevelTrig::isPlayer
 * accepts its object.
 */
#include "game/kitchen/PodnosInstanceTrig.h"

#include "engine/physics/Collider.h"
#include "game/kitchen/podnosInstance.h"
#include "game/menu/LoadLevelTrig.h"

void PodnosInstanceTrig::OnTriggerEnter(eng::Collider* other) {
    if (!other || !LoadLevelTrig::isPlayer(other->gameObject())) return;
    if (podnosInstance* tray = need(podnosInstance::instance, "podnosInstance")) tray->PirogUpdate();
}
