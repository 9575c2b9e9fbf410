#pragma once
// A lamp post: a pole, an arm reaching out over the ground it lights, a glowing head and its
// light, so a lit patch of a night scene has something that plainly lights it.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

struct LampPost {
    float height = 4.5f;      // of the head, metres above the post's foot
    float reach = 0.9f;       // of the arm, along the post's local +x
    eng::Color glow{1.0f, 0.72f, 0.42f, 1};  // sodium orange
    float intensity = 1.2f;
    float range = 14.0f;
};

// The post's foot at `position`; its pole carries no collider (the caller's level decides).
// Parts: "pole", "arm", "head", "light".
eng::GameObject* lampPost(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                          const LampPost& lamp = {}, float yawDegrees = 0.0f);

} // namespace scenes::kit
