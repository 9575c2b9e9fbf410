/*
 * Forwards press and release to the weapon in sht, if set.
 */
#include "game/weapons/ShootMobile.h"

void ShootMobile::onPointerDownRaceButton() {
    if (Shooting* weapon = need(sht, "sht")) weapon->onPointerDownRaceButton();
}

void ShootMobile::onPointerUpRaceButton() {
    if (Shooting* weapon = need(sht, "sht")) weapon->onPointerUpRaceButton();
}
