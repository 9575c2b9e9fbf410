#pragma once
// The yard behind the office where the attacks are fought, far from the office and its camera
// rooms so no view of one sees the other.
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::office {

// Where the yard lies in the world, and its inner half-size (metres).
constexpr eng::Vec3 kYardOrigin{0.0f, 0.0f, -220.0f};
constexpr float kYardHalf = 24.0f;
// The gate the attackers come in by, in the far wall, off to one side so they are watched
// coming across the whole yard.
constexpr eng::Vec3 kYardGate{10.0f, 0.0f, kYardHalf};

struct OfficeYard {
    eng::GameObject* root = nullptr;
    std::vector<eng::GameObject*> startPosition;  // by the office's back door, facing into the yard
    eng::GameObject* spawnerPoint = nullptr;      // just inside the gate
};

// Ground, the office's back wall with its door, the fence with the gate, crates, a skip, a van
// and lamps; every solid piece under "yard/level" gets its collider, so the navigation mesh
// is cut from them when the scene has been built.
OfficeYard buildYard(eng::World& world);

} // namespace scenes::office
