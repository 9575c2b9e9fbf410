#pragma once

namespace eng {
class World;
}

namespace scenes {

// The office of a night: scenes 1 and 2 (story nights), and scene 3 with `customNight`
// (the night number comes from "custom" and a win does not advance "save").
void buildOffice(eng::World& world, bool customNight);

} // namespace scenes
