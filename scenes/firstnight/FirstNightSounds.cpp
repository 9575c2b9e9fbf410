/*
 * Places the looping background sounds along the walk, one speaker for each row of a table. Every
 * speaker is positional and starts by itself, so what the guard hears changes with where he
 * stands, and no trigger is involved.
 */
#include "scenes/firstnight/FirstNightAreas.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Sounds.h"

namespace scenes::firstnight {
namespace {

// ---- scene values: what is heard where, and how far it carries (metres)
struct Hum {
    const char* name;
    const char* clip;
    eng::Vec3 at;
    float volume;
    float reach;
};
// Reaches are chosen against positions along z: streetNight sits at -32 and carries 45 m, which
// takes in the bus stop at -64 and fades out inside the lobby.
constexpr Hum kHums[] = {
    {"streetNight", "ambience_hall", {0.0f, 3.0f, (kSpawnZ + kFacadeZ) / 2}, 0.35f, 45.0f},
    {"lobbyHum", "ambience_office", {0.0f, 3.0f, 16.0f}, 0.6f, 16.0f},
    {"lobbyLamps", "light_buzz", {0.0f, 3.6f, 12.0f}, 0.35f, 9.0f},
    {"corridorHum", "ambience_hall", {0.0f, 2.5f, 44.0f}, 0.6f, 20.0f},
    {"corridorLamps", "light_buzz", {0.0f, 2.7f, 36.0f}, 0.3f, 8.0f},
    {"kitchenHum", "ambience_kitchen", {-3.0f, 1.5f, kTrayZ}, 0.5f, 10.0f},
    {"farCorridorHum", "ambience_hall", {0.0f, 2.5f, 96.0f}, 0.6f, 22.0f},
};

} // namespace

void buildFirstNightSounds(eng::World& world, const FirstNightRoots& roots) {
    eng::GameObject* sounds = world.create("sounds", roots.props);
    for (const Hum& h : kHums) {
        eng::AudioSource* s = kit::speaker(world, sounds, h.name, h.clip);
        s->gameObject()->transform.localPosition = h.at;
        s->loop = true;
        s->playOnAwake = true;
        s->spatialBlend = 1.0f;
        s->volume = h.volume;
        s->maxDistance = h.reach;
    }
}

} // namespace scenes::firstnight
