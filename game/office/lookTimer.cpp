/*
 * Keeps CameraMove true for 0.41 seconds, timed by a coroutine.
 */
#include "game/office/lookTimer.h"

void lookTimer::startTimer() { StartCoroutine(doorTimer()); }

eng::Routine lookTimer::doorTimer() {
    CameraMove = true;
    co_await eng::Wait(0.41);
    CameraMove = false;
}
