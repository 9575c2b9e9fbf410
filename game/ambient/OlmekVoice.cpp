/*
 * Runs one comment cycle at a time, with start as the guard.
 */
#include "game/ambient/OlmekVoice.h"

#include "engine/core/Random.h"

void OlmekVoice::audPlay() {
    if (start) return;
    StartCoroutine(comment());
}

void OlmekVoice::OnDisable() {
    StopAllCoroutines();
    // A stopped coroutine never reaches its own reset, which would leave audPlay() blocked.
    start = false;
}

eng::Routine OlmekVoice::comment() {
    start = true;
    co_await eng::Wait(kCycleHalf);
    if (eng::Random::Range(0, 10) >= kSpeaksFrom) ambient::playRandomClip(*this, aud, clips, "clips");
    co_await eng::Wait(kCycleHalf);
    start = false;
}
