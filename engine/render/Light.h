#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class LightType { Directional, Point, Spot };

class Light : public Behaviour<Light> {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 45.0f;  // degrees, full cone
    // Casts shadows (where the quality level allows them). A point light throws them only
    // within shadowAngle (degrees, full cone) about its forward, as a spot would.
    bool shadows = false;
    float shadowAngle = 110.0f;
    // Also of what moves, such as a figure that sways: each frame it does, the map is drawn
    // again and the view drawn straight, so this suits a lamp that is seldom on.
    bool movingShadows = false;
};

} // namespace eng
