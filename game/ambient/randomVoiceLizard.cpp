/*
 * Runs a loop of idle voices and a kick cry over one audio source. The first kick sets a flag that
 * the loop checks before each line and that nothing here clears, so the loop goes on waiting but
 * stays mute. A separate lock keeps the cries apart.
 */
#include "game/ambient/randomVoiceLizard.h"

void randomVoiceLizard::kickv() {
    if (kikplay) return;
    kick = true;
    kikplay = true;
    ambient::playRandomClip(*this, aud, voices_kick, "voices_kick");
    StartCoroutine(kickLock());
}

void randomVoiceLizard::Start() {
    started_ = true;
    startIdle();
}

// An enable before Start is passed over, or Start would then launch a second loop beside the
// first.
void randomVoiceLizard::OnEnable() {
    if (started_) startIdle();
}

void randomVoiceLizard::startIdle() {
    // A timer of 0 would speak every frame.
    if (need(timer > 0.0f, "timer above 0")) StartCoroutine(idle());
}

// Stopping the routines also drops a pending kickLock, so the lock is lifted here or later kicks
// would stay silent.
void randomVoiceLizard::OnDisable() {
    StopAllCoroutines();
    kikplay = false;
}

eng::Routine randomVoiceLizard::idle() {
    for (;;) {
        co_await eng::Wait(timer);
        if (!kick) ambient::playRandomClip(*this, aud, voices, "voices");
    }
}

eng::Routine randomVoiceLizard::kickLock() {
    co_await eng::Wait(kKickLock);
    kikplay = false;
}
