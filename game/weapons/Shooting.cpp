/*
 * Drives the shared firing cycle with the kitchen's pies as ammunition. The button handlers only
 * set a flag, which Update reads each frame together with the pie count and the cooldown flag.
 */
#include "game/weapons/Shooting.h"

#include "game/kitchen/Pirozhok.h"

void Shooting::configure(eng::GameObject* projectile, float secondsBetweenShots) {
    bullet = projectile;
    scorostrlenost = secondsBetweenShots;
}

void Shooting::Start() {
    startedUp_ = true;
    Cycle::startUp(*this);
}

void Shooting::OnEnable() {
    // Skipped until Start has run startUp, so the first activation does not start two timers.
    if (startedUp_) Cycle::restart(*this);
}

void Shooting::OnDisable() { Cycle::putAway(*this); }

void Shooting::Update() {
    if (!Cycle::wantsToFire(*this)) return;
    Pirozhok* kitchen = need(Pirozhok::instance, "Pirozhok");
    if (!kitchen || kitchen->pirogi_count < 1 || !shoot) return;
    // One pie a shot, six pellets or one.
    Cycle::fire(*this, [kitchen] {
        // Runs once per shot, after the pellets are launched; the check above keeps the count from
        // going below 0.
        kitchen->pirogi_count -= 1;
        kitchen->txtUpdate();
    });
}

void Shooting::onPointerDownRaceButton() { pressShootButton = true; }
void Shooting::onPointerUpRaceButton() { pressShootButton = false; }
void Shooting::starttimer() { StartCoroutine(Cycle::start_timer(this)); }
void Shooting::bulletText() { Cycle::bulletText(*this); }
