#pragma once
#include <string>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

// The window intruder as the guard sees him through the pane: a pale, bald head with wide
// white eyes and a grin, a hood and shoulders of a rust-red coat, and two long-fingered
// hands pressed flat on the glass. Made of primitives; its origin is at the neck and it
// faces its local +z. Parts hang under "body": "body/head" (with "eyeLeft", "eyeRight",
// "mouth"), "body/handLeft" and "body/handRight", so animations can jerk the head or the
// hands alone. Nothing like the black Vorlan.
eng::GameObject* buildIntruderFigure(eng::World& world, eng::GameObject* parent, const std::string& name);

} // namespace scenes::look
