#pragma once

namespace eng {
class World;
}

namespace scenes::look {

// What the house advert shows while an advert plays: the game advertising itself, its eyes
// in the dark of a corridor under the title.
void advertiseTheGame(eng::World& world);

} // namespace scenes::look
