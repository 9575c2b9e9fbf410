#pragma once

namespace eng {
class World;
}

namespace scenes::office {

struct NightManagers;

// What ends the night, drawn over everything: the win screen, the screamers on their
// stages away from the office, the death cards and the death screen.
void buildEndScreens(eng::World& world, const NightManagers& night);

} // namespace scenes::office
