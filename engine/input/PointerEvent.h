#pragma once
#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Camera;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;        // pixels, origin bottom-left
    Vec2 delta;           // since the last frame
    Vec2 pressPosition;
    GameObject* pressTarget = nullptr;
    GameObject* current = nullptr;  // under the pointer now
    Camera* pressCamera = nullptr;  // null for screen-space UI
};

} // namespace eng
