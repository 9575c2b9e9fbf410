#pragma once

namespace eng {
class GameObject;
class World;
} // namespace eng

class Pirozhok;
class podnosInstance;

namespace scenes::office {

// The kitchen corner against the back wall (the board with its twelve pies, the kettle
// with its steam, the tray, the oven with its light) and the four cut-scenes with their own
// cameras and sounds; every piece goes into the kitchen's fields and the tray's.
void buildKitchenSet(eng::World& world, eng::GameObject* game, Pirozhok* kitchen, podnosInstance* tray);

} // namespace scenes::office
