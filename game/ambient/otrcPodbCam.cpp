/*
 * Switches one list of cameras on and then another off when the player enters, so a camera in both
 * lists ends up off.
 */
#include "game/ambient/otrcPodbCam.h"

#include "engine/physics/Collider.h"
#include "game/menu/LoadLevelTrig.h"

void otrcPodbCam::OnTriggerEnter(eng::Collider* other) {
    if (!other || !LoadLevelTrig::isPlayer(other->gameObject())) return;
    for (auto& c : otcrCam)
        if (eng::Camera* cam = need(c, "otcrCam")) cam->setEnabled(true);
    for (auto& c : podbrCam)
        if (eng::Camera* cam = need(c, "podbrCam")) cam->setEnabled(false);
}
