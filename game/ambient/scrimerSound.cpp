/*
 * Draws a chance and a delay, adds up frame time until the delay is over, plays a clip and draws
 * again. The first failed draw ends the cycle, because only a played sound arms the next one.
 */
#include "game/ambient/scrimerSound.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void scrimerSound::Start() { arm(); }

void scrimerSound::arm() {
    aud = GetComponent<eng::AudioSource>();
    // With krand 30 the draws 0 to 30 succeed, 31 in 100; at 99 none fails.
    const int a = eng::Random::Range(0, 100);
    if (krand >= a) {
        timer = eng::Random::Range(time1, time2);
        go = true;
    }
}

void scrimerSound::Update() {
    if (!go) return;
    timergo += eng::Time::deltaTime();
    if (timergo < timer) return;
    go = false;
    timergo = 0.0f;
    ambient::playRandomClip(*this, aud, clips, "clips");
    arm();
}
