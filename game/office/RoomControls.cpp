/*
 * Carries out the player's office controls through animators. Doors and lights flip an animator
 * bool, copy it to a flag and recount EnergyGG::usage, which sets how fast the power drains. The
 * monitor clicks only start an animation; OnTVOpen, OnTVClose and AllowCameraMove pass the news on
 * to event lists. Turning moves camPos one step, under lookTimer's lock, and shows the buttons
 * that belong to the new view.
 */
#include "game/office/RoomControls.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/office/EnergyGG.h"
#include "game/office/lookTimer.h"

using eng::show;

void RoomControls::OnOpenTVClick() {
    EnergyGG* energy = need(EnergyGG::instance, "EnergyGG");
    if (energy && energy->no_energy) {
        if (eng::AudioSource* err = energy->aud_error) err->Play();
        return;
    }
    if (eng::Animator* a = need(cameraAnimator, "cameraAnimator")) a->Play(kOpenTV);
}

void RoomControls::OnCloseTVClick() {
    if (eng::Animator* a = need(cameraAnimator, "cameraAnimator")) a->Play(kCloseTV);
}

bool RoomControls::monitorMoving() const {
    const eng::Animator* a = cameraAnimator;
    if (!a) return false;
    const std::string& state = a->currentState();
    // The state name alone is not enough, since a finished animation can remain the current state;
    // below 1 it has not yet played through.
    return (state == kOpenTV || state == kCloseTV) && a->normalizedTime() < 1.0f;
}

void RoomControls::OnTVOpen() { onTVOpen.invoke(); }

void RoomControls::OnTVClose() { onTVClose.invoke(); }

void RoomControls::AllowCameraMove() { onTelevisionViewClick.invoke(); }

bool RoomControls::toggle(eng::Animator* animator, const char* what, const char* parameter, bool& shown) {
    eng::Animator* a = need(animator, what);
    if (!a) return false;
    // The new value comes from the animator rather than from shown, so the flag follows what the
    // animator holds. A missing animator has already returned, leaving flag and usage as they
    // were.
    shown = !a->GetBool(parameter);
    a->SetBool(parameter, shown);
    updateUsage();
    return true;
}

void RoomControls::OnLeftDoorClick() {
    if (!allowLeftDoorChange) return;
    // doorLeftOpen copies kClose, so true means the door is shut. The lock starts only if the door
    // really flipped.
    if (toggle(leftDoor, "leftDoor", kClose, doorLeftOpen)) StartCoroutine(WaitDoorAnimation(false));
}

void RoomControls::OnRightDoorClick() {
    if (!allowRightDoorChange) return;
    if (toggle(rightDoor, "rightDoor", kClose, doorRightOpen)) StartCoroutine(WaitDoorAnimation(true));
}

void RoomControls::OnLeftLightClick() { toggle(leftLight, "leftLight", kLight, lightLeftOpen); }

void RoomControls::OnRightLightClick() { toggle(rightLight, "rightLight", kLight, lightRightOpen); }

void RoomControls::OnLeftButtonClick() { turn(-1); }

void RoomControls::OnRightButtonClick() { turn(1); }

void RoomControls::turn(int step) {
    lookTimer* lock = need(lookTimer::instance, "lookTimer");
    // Refused before camPos changes, so the code and the animator stay in step.
    if (!lock || lock->CameraMove) return;
    lock->startTimer();
    camPos += step;
    // Back has two codes so the view keeps turning the way the player turned.
    if (camPos == -3) camPos = 1;
    // Turning right from 2 gives 3, which becomes -1; turning left from -2 gives -3, which becomes
    // 1.
    if (camPos == 3) camPos = -1;
    chekPos();
    if (eng::Animator* a = need(cameraAnimator, "cameraAnimator")) a->SetInteger(kCamRotate, camPos);
}

void RoomControls::chekPos() {
    show(leftButton, camPos == -1);
    show(rightButton, camPos == 1);
    if (camPos == 0) {
        show(camButton, true);
        show(pirogButton, false);
    } else if (camPos == 2 || camPos == -2) {
        show(pirogButton, true);
        show(camButton, false);
    } else {
        show(camButton, false);
        show(pirogButton, false);
    }
}

void RoomControls::updateUsage() const {
    EnergyGG* energy = need(EnergyGG::instance, "EnergyGG");
    if (!energy) return;
    // Recounted from the flags rather than adjusted, so it cannot drift or fall below 1. A shut
    // left door and a lit right light give 1 + 1 + 1 = 3, and power then drains three times as
    // fast.
    energy->usage = 1 + int(doorLeftOpen) + int(doorRightOpen) + int(lightLeftOpen) + int(lightRightOpen);
}

// Each side has its own lock, so the other door still answers during these 0.6 seconds.
eng::Routine RoomControls::WaitDoorAnimation(bool isRight) {
    if (isRight) {
        allowRightDoorChange = false;
    } else {
        allowLeftDoorChange = false;
    }
    co_await eng::Wait(0.6);
    if (isRight) {
        allowRightDoorChange = true;
    } else {
        allowLeftDoorChange = true;
    }
}
