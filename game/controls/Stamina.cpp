/*
 * Holds the run flag and changes the gauge in ticks of physics time. A press starts a run only
 * while the body moves on the ground with more than 0.05 left; a release, a disabled button and an
 * empty gauge all end it through runReleased.
 */
#include "game/controls/Stamina.h"

#include "engine/core/World.h"
#include "game/controls/FirstPersonController.h"

void Stamina::Start() {
    if (!controller) controller = eng::Ref<FirstPersonController>(world().findObjectOfType<FirstPersonController>());
}

void Stamina::runPressed() {
    FirstPersonController* c = need(controller, "controller");
    eng::Image* gauge = need(timerImage, "timerImage");
    if (!c || !gauge) return;
    if (c->movingl && c->Grounded && gauge->fillAmount() > kLeastToRun) {
        isrunning = true;
        c->isrun = true;
    }
}

void Stamina::runReleased() {
    isrunning = false;
    if (FirstPersonController* c = controller.get()) c->isrun = false;
}

void Stamina::OnDisable() {
    // A hidden run button never hears its finger lift.
    runReleased();
}

void Stamina::FixedUpdate() {
    timer += world().time().fixedDeltaTime;
    // With a fixed step of 0.02 the fourth step reaches 0.08 and ticks; the excess of 0.005 is
    // dropped.
    if (timer >= kTick) {
        timer = 0.0f;
        tick();
    }
}

void Stamina::tick() {
    eng::Image* gauge = need(timerImage, "timerImage");
    if (!gauge) return;
    if (isrunning) {
        gauge->setFillAmount(gauge->fillAmount() - speed_Stamina / boostStamina);
        // The exact tests for 0 here and 1 below rely on the gauge keeping its fill between them.
        if (gauge->fillAmount() == 0.0f) {
            runReleased();
            if (eng::AudioSource* a = need(aud, "aud")) a->Play();
        }
    } else if (gauge->fillAmount() != 1.0f) {
        gauge->setFillAmount(gauge->fillAmount() + reload_speed_Stamina);
    }
}
