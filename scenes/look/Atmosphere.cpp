/*
 * Copies a scene's air straight into the world's live render settings. Fog colour and distances
 * are written even when fog is off.
 */
#include "scenes/look/Atmosphere.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"

namespace scenes::look {

void applyAtmosphere(eng::World& world, const Atmosphere& air) {
    eng::RenderSettings& r = world.renderSettings();
    r.ambient = air.ambient;
    r.fog = air.fog;
    r.fogColor = air.fogColor;
    r.fogStart = air.fogStart;
    r.fogEnd = air.fogEnd;
    r.post.on = air.filmLook;
}

} // namespace scenes::look
