#pragma once
// The language keeper every scene holds, so a scene started on its own is labelled too.

namespace eng {
class World;
} // namespace eng

namespace scenes::kit {

// A root "Localization" with the built-in tables. Where one already runs from an earlier
// scene, the new one hands over to it and goes.
void localization(eng::World& world);

} // namespace scenes::kit
