/*
 * Runs a bonus's countdown as the fill of an image, shown and hidden through the canvas group's
 * alpha. Every 0.1 seconds a step is taken off; at 0, timerOver is raised for the call to
 * HpBar::chekBonuses, which reads it to tell which bonus to undo. Picking the bonus up again
 * refills the image and replaces the running routine.
 */
#include "game/arcade/TimerBonus.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/arcade/HpBar.h"

namespace {
constexpr float kDefaultSpeedTime = 0.01f;
} // namespace

void TimerBonus::starttimer() {
    timerOver = false;
    if (eng::Image* fill = need(timer, "timer")) fill->setFillAmount(1.0f);
    setShown(true);
    // Two routines left on one image would drain it at twice the speed.
    if (running_ != 0) StopCoroutine(running_);
    running_ = StartCoroutine(startTime());
}

void TimerBonus::setShown(bool shown) {
    if (eng::CanvasGroup* group = need(GetComponent<eng::CanvasGroup>(), "own CanvasGroup")) group->alpha = shown ? 1.0f : 0.0f;
}

eng::Routine TimerBonus::startTime() {
    for (;;) {
        co_await eng::Wait(kStepSeconds);
        // The default step of 0.01 empties a full image in about 100 steps, or 10 seconds.
        float step = speedTime;
        // A countdown that never ran down would leave its bonus on for good.
        if (!(step > 0.0f)) {
            if (firstReport("speedTime")) eng::Log::line("TimerBonus: speedTime must be above 0; using 0.01");
            step = kDefaultSpeedTime;
        }
        eng::Image* fill = need(timer, "timer");
        if (fill) fill->setFillAmount(fill->fillAmount() - step);
        // Without an image there is no time left to read, so the bonus ends after one step instead
        // of lasting for good.
        if (fill && fill->fillAmount() != 0.0f) continue;
        break;
    }
    running_ = 0;
    timerOver = true;
    if (HpBar* hp = need(HpBar::instance, "HpBar")) hp->chekBonuses();
    setShown(false);
    // Lowered again, or the next countdown to end would have this bonus undone a second time.
    timerOver = false;
}
