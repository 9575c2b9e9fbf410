#pragma once
#include <string>

#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
} // namespace eng

// The player's hands in the office: the view, the monitor animations, the doors and lights.
class RoomControls : public eng::Manager<RoomControls> {
public:
    // The animator names it drives; the office builder declares the same.
    // cameraAnimator: the dip to the monitor and back, and a view state per view code.
    static constexpr const char* kOpenTV = "Open-TV";
    static constexpr const char* kCloseTV = "Close-TV";
    static constexpr const char* kCamRotate = "CamRotate";  // the view code, -2 to 2
    static std::string viewState(int code) { return kCamRotate + std::to_string(code); }
    // The doors: shut while kClose holds, in the states kDoorClosed and kDoorOpen.
    static constexpr const char* kClose = "Close";
    static constexpr const char* kDoorOpen = "Open";
    static constexpr const char* kDoorClosed = "Closed";
    // The door lights: lit while kLight holds, in the states kLightOn and kLightOff.
    static constexpr const char* kLight = "Light";
    static constexpr const char* kLightOn = "On";
    static constexpr const char* kLightOff = "Off";
    // Where a door or light rests before its first change.
    static constexpr const char* kIdle = "Idle";

    eng::Ref<eng::GameObject> camButton;
    eng::Ref<eng::GameObject> pirogButton;
    eng::Ref<eng::GameObject> leftButton;
    eng::Ref<eng::GameObject> rightButton;
    eng::Ref<eng::Animator> cameraAnimator;
    eng::EventList onTelevisionViewClick;
    int camPos = 0;
    eng::Ref<eng::Animator> leftDoor;
    eng::Ref<eng::Animator> rightDoor;
    eng::Ref<eng::Animator> leftLight;
    eng::Ref<eng::Animator> rightLight;
    bool allowLeftDoorChange = true;
    bool allowRightDoorChange = true;
    eng::EventList onTVOpen;
    eng::EventList onTVClose;
    bool doorLeftOpen = false;
    bool doorRightOpen = false;
    bool lightLeftOpen = false;
    bool lightRightOpen = false;

    void OnOpenTVClick();
    void OnCloseTVClick();
    void OnTVOpen();
    void OnTVClose();
    void AllowCameraMove();
    void OnLeftDoorClick();
    void OnRightDoorClick();
    void OnLeftLightClick();
    void OnRightLightClick();
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void chekPos();
    // The monitor is still tilting up or down (before its animation's end event).
    bool monitorMoving() const;

private:
    eng::Routine WaitDoorAnimation(bool isRight);

    void turn(int step);
    // Flips a door or light's bool; false if the animator is missing.
    bool toggle(eng::Animator* animator, const char* what, const char* parameter, bool& shown);
    // Every shut door and lit light costs power: usage = 1 + their number.
    void updateUsage() const;
};
