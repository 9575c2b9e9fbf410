/*
 * Drives the shared firing cycle from the component's events, with no ammunition to count.
 */
#include "game/weapons/ShootScriptMod.h"

void ShootScriptMod::Start() {
    startedUp_ = true;
    Cycle::startUp(*this);
}

void ShootScriptMod::OnEnable() {
    // The first activation comes before Start, which does the full set-up; only later ones restart
    // the cycle.
    if (startedUp_) Cycle::restart(*this);
}

void ShootScriptMod::OnDisable() { Cycle::putAway(*this); }

void ShootScriptMod::Update() {
    if (!Cycle::wantsToFire(*this) || !shoot) return;
    // The empty callback means a shot spends nothing.
    Cycle::fire(*this, [] {});
}

void ShootScriptMod::onPointerDownRaceButton() { pressShootButton = true; }
void ShootScriptMod::onPointerUpRaceButton() { pressShootButton = false; }
void ShootScriptMod::starttimer() { StartCoroutine(Cycle::start_timer(this)); }
void ShootScriptMod::bulletText() { Cycle::bulletText(*this); }
