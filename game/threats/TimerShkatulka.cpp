/*
 * Runs one coroutine that drains or refills the fill of timerImage. The press and release handlers
 * only set ispointUp and restart the sound; the coroutine reads that flag twice per cycle. audStop
 * carries the pause made while winding to the next draining half, which resumes the melody. An
 * empty fill calls CCTV's deathGG and ends the loop.
 */
#include "game/threats/TimerShkatulka.h"

#include "game/office/CCTV.h"

namespace {

constexpr float kCycleSeconds = 0.3f;
constexpr float kLowWind = 0.2f;

} // namespace

void TimerShkatulka::Start() { StartCoroutine(StartTimer()); }

bool TimerShkatulka::panelShown() const {
    eng::CanvasGroup* group = need(canv, "canv");
    return group && group->alpha != 0.0f;
}

void TimerShkatulka::playSound() {
    if (eng::AudioSource* a = need(aud, "aud")) a->Play();
}

void TimerShkatulka::pointDown() {
    if (!panelShown()) return;
    playSound();
    ispointUp = true;
}

void TimerShkatulka::pointUp() {
    // A release is always taken, so a panel that went transparent under the finger cannot
    // leave the box winding for good with its melody paused.
    if (panelShown()) playSound();
    ispointUp = false;
}

eng::Routine TimerShkatulka::StartTimer() {
    eng::Image* level = need(timerImage, "timerImage");
    for (;;) {
        co_await eng::Wait(kCycleSeconds);
        if (!ispointUp) {
            if (audStop) {
                playSound();
                audStop = false;
            }
            if (level) {
                level->setFillAmount(level->fillAmount() - speed_Stamina);
                // The exact comparison relies on the fill resting at 0 when a step would pass it.
                if (level->fillAmount() == 0.0f) {
                    if (CCTV* cctv = need(CCTV::instance, "CCTV")) cctv->deathGG();
                    co_return;
                }
            }
            eng::AudioSource* a = need(aud, "aud");
            if (a && need(!clips.empty() && clips[0] != nullptr, "clips 0")) a->clip = clips[0];
        }
        // The control may change during this frame, so the flag is tested afresh below and one
        // cycle can both drain and wind.
        co_await eng::NextFrame();

        if (ispointUp && level && level->fillAmount() != 0.0f) {
            audStop = true;
            level->setFillAmount(level->fillAmount() + reload_speed_Stamina);
            if (eng::AudioSource* a = need(aud, "aud")) a->Pause();
        }
        // Without a level image the warning stays hidden.
        if (eng::GameObject* warning = need(pods, "pods")) warning->SetActive(level && level->fillAmount() < kLowWind);
    }
}
