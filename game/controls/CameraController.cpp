/*
 * Turns the drag of one finger into a left and right turn of the player and a limited tilt of this
 * object. The panel supplies the pressed flag and the finger's id; without a matching moving touch
 * both steps stay zero and the view holds still.
 */
#include "game/controls/CameraController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/controls/CameraControllerPanel.h"

void CameraController::Update() {
    float dx = 0.0f;
    float dy = 0.0f;
    CameraControllerPanel* panel = need(cameraControllerPanel, "cameraControllerPanel");
    if (panel && panel->pressed) {
        for (const eng::Touch& t : world().input().touches()) {
            if (t.fingerId != panel->fingerId) continue;
            if (t.phase == eng::TouchPhase::Moved) {
                dx = t.deltaPosition.x * sensitivityPanelRotate;
                dy = t.deltaPosition.y * sensitivityPanelRotate;
            } else if (t.phase == eng::TouchPhase::Stationary) {
                dx = dy = 0.0f;
            }
        }
    }
    if (eng::GameObject* p = need(player, "player")) p->transform.Rotate(eng::Vec3::up(), dx * sensitivity, eng::Space::Self);
    // A negative limit holds the tilt level instead of failing.
    const float limit = std::max(maxYAngle, 0.0f);
    // At sensitivity 2 a dy of 10 takes the tilt from 0 to -20; from -70 it would stop at -80.
    rotationX = std::clamp(rotationX - dy * sensitivity, -limit, limit);
    transform().localRotation = eng::Quat::euler(rotationX, 0.0f, 0.0f);
}
