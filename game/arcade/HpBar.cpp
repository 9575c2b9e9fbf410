/*
 * Keeps the player's health in the fill of the bar image, with no second number to hold in step.
 * Damage lowers the fill and an empty bar leads to the death; pick-ups heal, or switch on an
 * effect and start its TimerBonus. At the end of a countdown the timer raises its timerOver and
 * calls chekBonuses, which puts the normal state back.
 */
#include "game/arcade/HpBar.h"

#include "engine/core/World.h"

float HpBar::health() const {
    const eng::Image* bar = barhp;
    return bar ? bar->fillAmount() : 0.0f;
}

void HpBar::hpMinus(float damage) {
    eng::Image* bar = need(barhp, "barhp");
    if (!bar) return;
    bar->setFillAmount(bar->fillAmount() - damage);
    StartCoroutine(uronPlaneCour());
    // The exact test relies on the fill being held within 0 to 1: a hit of 0.3 at 0.2 must leave
    // 0, not -0.1.
    if (bar->fillAmount() == 0.0f) death();
}

void HpBar::death() {
    // Hits on an already empty bar come here again; the flag keeps them from placing a second
    // death scene.
    if (deathPlayer) return;
    deathPlayer = true;
    eng::show(need(controller, "controller"), false);
    eng::GameObject* scene = need(deathDruzhok, "deathDruzhok");
    eng::GameObject* at = need(deathPoint, "deathPoint");
    if (scene && at) world().Instantiate(scene, at->transform.position(), at->transform.rotation());
}

void HpBar::addHP() {
    eng::Image* bar = need(barhp, "barhp");
    if (!bar) return;
    // Gives back half a bar, so from 0.2 the fill goes to 0.7, and from 0.7 it ends at the full 1.
    bar->setFillAmount(bar->fillAmount() + kHeal);
    StartCoroutine(addHPCour());
}

// Half the time between shots, 0.15 instead of 0.3 seconds, goes with double the animation speed,
// so the gun's motion keeps pace with its fire.
void HpBar::shootspeedPirogBonus() {
    if (ShootScriptMod* gun = need(shootScript, "shootScript")) gun->scorostrlenost = kBonusRate;
    if (eng::Animator* a = need(animGun, "animGun")) a->speed = kBonusGunSpeed;
    if (TimerBonus* t = need(timebSpeed, "timebSpeed")) t->starttimer();
    if (eng::AudioSource* a = need(aud, "aud")) a->Play();
}

void HpBar::sizePirogBonus() {
    if (ShootScriptMod* gun = need(shootScript, "shootScript")) gun->bullet = biglPirog;
    if (TimerBonus* t = need(timebSize, "timebSize")) t->starttimer();
    if (eng::AudioSource* a = need(aud, "aud")) a->Play();
}

void HpBar::sheetBonus() {
    eng::show(need(shitObject, "shitObject"), true);
    if (TimerBonus* t = need(timebShet, "timebShet")) t->starttimer();
    if (eng::AudioSource* a = need(aud, "aud")) a->Play();
}

// A timer's flag is up only during its own call, so the end of one bonus leaves the others in
// force.
void HpBar::chekBonuses() {
    const TimerBonus* size = timebSize;
    const TimerBonus* speed = timebSpeed;
    const TimerBonus* shield = timebShet;
    if (size && size->timerOver) {
        if (ShootScriptMod* gun = need(shootScript, "shootScript")) gun->bullet = smollPirog;
    }
    if (speed && speed->timerOver) {
        if (ShootScriptMod* gun = need(shootScript, "shootScript")) gun->scorostrlenost = kNormalRate;
        if (eng::Animator* a = need(animGun, "animGun")) a->speed = kNormalGunSpeed;
    }
    if (shield && shield->timerOver) eng::show(need(shitObject, "shitObject"), false);
}

eng::Routine HpBar::uronPlaneCour() {
    eng::show(need(uronPlane, "uronPlane"), true);
    co_await eng::Wait(kFlashSeconds);
    eng::show(uronPlane, false);
}

eng::Routine HpBar::addHPCour() {
    eng::show(need(addHPPlane, "addHPPlane"), true);
    co_await eng::Wait(kFlashSeconds);
    eng::show(addHPPlane, false);
}
