/*
 * Launches one rocket from point for each request raised in shoot.
 */
#include "game/weapons/rocketPusk.h"

#include "game/weapons/Launch.h"

void rocketPusk::configure(eng::GameObject* rocketTemplate, eng::GameObject* muzzle, float push) {
    rocket = rocketTemplate;
    point = muzzle;
    speed = push;
}

void rocketPusk::Update() {
    if (!shoot) return;
    // Cleared before launching, so a request held over several frames does not repeat unless it is
    // set again.
    shoot = false;
    shooting();
}

void rocketPusk::shooting() {
    eng::GameObject* templ = need(rocket, "rocket");
    eng::GameObject* muzzle = need(point, "point");
    if (templ && muzzle) launch(templ, muzzle->transform, speed);
}
