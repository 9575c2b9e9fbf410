#pragma once
#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::arcade {

// The four pick-up templates the spawner scatters, hidden, each tagged "bonus": a first-aid
// kit (health), a golden spring (rate of fire), a giant pie (big pies) and a blue orb
// (shield), turning and bobbing above the asphalt under a beam of their colour that shows
// them across the yard. In that order.
std::vector<eng::GameObject*> buildPickups(eng::World& world);

} // namespace scenes::arcade
