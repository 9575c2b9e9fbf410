#pragma once

namespace eng {
class World;
}

namespace scenes::arcade {

// The car park behind the warehouse at night: the asphalt, fences and the warehouse wall,
// two parked rows, containers and lamp posts, all solid and walked round by the attackers;
// the six spawn points tagged "point" (storm drains in the two lanes); the moon, the lamps
// and the air.
void buildArena(eng::World& world);

} // namespace scenes::arcade
