#include "game/office/RoomControls.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/office/EnergyGG.h"
#include "game/office/lookTimer.h"

RoomControls* RoomControls::instance = nullptr;

namespace {

void show(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace

void RoomControls::Awake() { instance = this; }

void RoomControls::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RoomControls::OnOpenTVClick() {
    EnergyGG* energy = EnergyGG::instance;
    if (energy && energy->no_energy) {
        if (eng::AudioSource* err = energy->aud_error) err->Play();
        return;
    }
    if (eng::Animator* a = cameraAnimator) a->Play("Open-TV");
}

void RoomControls::OnCloseTVClick() {
    if (eng::Animator* a = cameraAnimator) a->Play("Close-TV");
}

void RoomControls::OnTVOpen() { onTVOpen.invoke(); }

void RoomControls::OnTVClose() { onTVClose.invoke(); }

void RoomControls::AllowCameraMove() { onTelevisionViewClick.invoke(); }

void RoomControls::OnLeftDoorClick() {
    if (!allowLeftDoorChange) return;
    eng::Animator* door = leftDoor;
    if (!door) {
        eng::Log::line("RoomControls: leftDoor is missing");
        return;
    }
    bool shut = !door->GetBool("Close");
    doorLeftOpen = shut;
    door->SetBool("Close", shut);
    updateUsage();
    StartCoroutine(WaitDoorAnimation(false));
}

void RoomControls::OnRightDoorClick() {
    if (!allowRightDoorChange) return;
    eng::Animator* door = rightDoor;
    if (!door) {
        eng::Log::line("RoomControls: rightDoor is missing");
        return;
    }
    bool shut = !door->GetBool("Close");
    doorRightOpen = shut;
    door->SetBool("Close", shut);
    updateUsage();
    StartCoroutine(WaitDoorAnimation(true));
}

void RoomControls::OnLeftLightClick() {
    eng::Animator* light = leftLight;
    if (!light) {
        eng::Log::line("RoomControls: leftLight is missing");
        return;
    }
    bool on = !light->GetBool("Light");
    lightLeftOpen = on;
    light->SetBool("Light", on);
    updateUsage();
}

void RoomControls::OnRightLightClick() {
    eng::Animator* light = rightLight;
    if (!light) {
        eng::Log::line("RoomControls: rightLight is missing");
        return;
    }
    bool on = !light->GetBool("Light");
    lightRightOpen = on;
    light->SetBool("Light", on);
    updateUsage();
}

void RoomControls::OnLeftButtonClick() { turn(-1); }

void RoomControls::OnRightButtonClick() { turn(1); }

void RoomControls::turn(int step) {
    lookTimer* lock = lookTimer::instance;
    if (!lock) {
        eng::Log::line("RoomControls: no lookTimer in the scene");
        return;
    }
    if (lock->CameraMove) return;
    lock->startTimer();
    camPos += step;
    // Back has two codes so the view keeps turning the way the player turned.
    if (camPos == -3) camPos = 1;
    if (camPos == 3) camPos = -1;
    chekPos();
    if (eng::Animator* a = cameraAnimator) a->SetInteger("CamRotate", camPos);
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
    EnergyGG* energy = EnergyGG::instance;
    if (!energy) return;
    energy->usage = 1 + int(doorLeftOpen) + int(doorRightOpen) + int(lightLeftOpen) + int(lightRightOpen);
}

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
