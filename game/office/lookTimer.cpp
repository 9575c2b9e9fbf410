#include "game/office/lookTimer.h"

lookTimer* lookTimer::instance = nullptr;

void lookTimer::Awake() { instance = this; }

void lookTimer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void lookTimer::startTimer() { StartCoroutine(doorTimer()); }

eng::Routine lookTimer::doorTimer() {
    CameraMove = true;
    co_await eng::Wait(0.41);
    CameraMove = false;
}
