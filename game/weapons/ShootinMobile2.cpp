/*
 * Forwards press and release to the weapon in sht, when one is set.
 */
#include "game/weapons/ShootinMobile2.h"

void ShootinMobile2::onPointerDownRaceButton() {
    if (ShootScriptMod* weapon = need(sht, "sht")) weapon->onPointerDownRaceButton();
}

void ShootinMobile2::onPointerUpRaceButton() {
    if (ShootScriptMod* weapon = need(sht, "sht")) weapon->onPointerUpRaceButton();
}
