#pragma once

namespace eng {
class World;
}

namespace scenes {

// The arcade: an endless fight in the car park behind the warehouse, for a score and money.
void buildArcade(eng::World& world);

} // namespace scenes
