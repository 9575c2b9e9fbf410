#pragma once
// The guard's office as the player sees it from the chair, and as it looks once the power
// is gone.
class EnergyGG;

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::look {

// The clutter that makes the office a place: a wall clock, a cork board and a poster, a
// filing cabinet, a second dead monitor, a mug and papers on the desk, cables, a desk fan,
// a lamp fixture and a vent, all under a child "dressing" of `room` (the object that is
// hidden in a power-out). It expects the office's layout: the guard at the origin facing
// +z, the desk's top at 0.8 m around z = 1.1, the walls at x = +-2.5 and z = +-2.5, the
// ceiling at 3 m and the doors in the side walls around z = 1.5. The clock's hand
// ("dressing/clockHand") follows `clock`.
eng::GameObject* dressOffice(eng::World& world, eng::GameObject* room, EnergyGG* clock);

// What a power-out shows: nothing of the room but a red emergency lamp, the faint edges
// of the two doorways and, a moment in, two eyes far off in the dark that come closer.
// Under a child "darkLook" of `roomDeath` (the object shown in a power-out); its animator
// state "Dark" plays from the start each time the power-out begins.
eng::GameObject* buildPowerOutLook(eng::World& world, eng::GameObject* roomDeath);

} // namespace scenes::look
