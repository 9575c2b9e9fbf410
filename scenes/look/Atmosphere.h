#pragma once
// A scene's air: its ambient light and fog. Render settings live in the world and outlast
// a scene, so every scene sets its own rather than inheriting the last one's.
#include "engine/core/Math.h"

namespace eng {
class World;
}

namespace scenes::look {

struct Atmosphere {
    eng::Color ambient{0.05f, 0.05f, 0.06f, 1};
    bool fog = false;
    eng::Color fogColor = eng::Color::black();
    float fogStart = 5.0f;
    float fogEnd = 30.0f;
    bool filmLook = true;  // grade, vignette, grain and glow over the 3D view
};

// Leaves the player's display settings (quality, frame rate) alone.
void applyAtmosphere(eng::World& world, const Atmosphere& air);

} // namespace scenes::look
