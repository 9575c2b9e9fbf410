#pragma once

namespace eng {
class World;
}

namespace scenes {

// The first night's walk to work: from the bus stop through the building to the security
// office's door, which opens the office for the night.
void buildFirstNight(eng::World& world);

} // namespace scenes
