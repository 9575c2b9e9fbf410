#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class CCTV;

namespace scenes::office {

// The Vorlan's steps and his arrival at the doors, heard. The sources go under `sounds`, so
// they fall silent with the office; the doors' sources stand where his figures do.
void buildOfficeWarnings(eng::World& world, eng::GameObject* sounds, CCTV* cctv);

} // namespace scenes::office
