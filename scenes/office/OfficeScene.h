#pragma once

namespace eng {
class World;
}

namespace scenes {

// The office of a night: scene::kFirstNight and scene::kOffice (story nights), and
// scene::kCustomNight with `customNight` (the night number comes from pref::kCustom and a win
// does not advance pref::kSave).
void buildOffice(eng::World& world, bool customNight);

} // namespace scenes
