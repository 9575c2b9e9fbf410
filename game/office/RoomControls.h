#pragma once
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
} // namespace eng

// The player's hands in the office: the view, the monitor animations, the doors and lights.
class RoomControls : public eng::Behaviour<RoomControls> {
public:
    static RoomControls* instance;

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

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine WaitDoorAnimation(bool isRight);

    void turn(int step);
    // Every shut door and lit light costs power: usage = 1 + their number.
    void updateUsage() const;
};
