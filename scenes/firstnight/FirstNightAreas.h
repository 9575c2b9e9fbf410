#pragma once
// The builders of the walk to work, one per area, in the order the guard meets them.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Camera;
class GameObject;
class World;
} // namespace eng

namespace scenes::firstnight {

// Everything the areas hang under, split so that only the architecture gets colliders.
struct FirstNightRoots {
    eng::GameObject* level = nullptr;  // walls, floors and furniture: solid
    eng::GameObject* zones = nullptr;  // trigger volumes
    eng::GameObject* props = nullptr;  // what shows and hides, and what is heard: not solid
};

// A trigger volume across the way, `depth` metres deep, centred on z.
eng::GameObject* zoneAcross(eng::World& world, eng::GameObject* parent, const char* name, float z, float depth,
                            float halfWidth);

// A wall across the way at z, open in the middle: a doorway the way passes through.
struct Doorway {
    float halfWidth;  // of the wall
    float height;     // of the wall
    float doorHalfWidth;
    float doorHeight;
};
eng::GameObject* wallAcross(eng::World& world, eng::GameObject* parent, const std::string& name, float z,
                            const Doorway& shape, eng::Color color);

// The guard's walking body, tagged "Player", at the bus stop; returns its camera.
eng::Camera* buildWalker(eng::World& world, eng::GameObject* parent);
void buildStreet(eng::World& world, const FirstNightRoots& roots);
void buildLobby(eng::World& world, const FirstNightRoots& roots);
// The two corridors, the glimpse of the Vorlan and the camera cut; `view` is the walker's camera.
void buildCorridor(eng::World& world, const FirstNightRoots& roots, eng::Camera* view);
void buildKitchenTray(eng::World& world, const FirstNightRoots& roots);
void buildOfficeDoor(eng::World& world, const FirstNightRoots& roots);
// The building's hum and the street's night.
void buildFirstNightSounds(eng::World& world, const FirstNightRoots& roots);

} // namespace scenes::firstnight
