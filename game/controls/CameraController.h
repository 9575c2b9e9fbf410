#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/controls/CameraControllerPanel.h"

// Drag to look: the panel's finger turns `player` and tilts this object, in degrees per pixel.
class CameraController : public eng::Behaviour<CameraController> {
public:
    float sensitivity = 2.0f;
    eng::Ref<eng::GameObject> player;  // turned left and right
    float sensitivityPanelRotate = 1.0f;
    float maxYAngle = 80.0f;  // tilt limit, up and down
    eng::Ref<CameraControllerPanel> cameraControllerPanel;
    float rotationX = 0.0f;  // current tilt

    void Update() override;
};
