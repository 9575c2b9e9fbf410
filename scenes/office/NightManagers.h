#pragma once

namespace eng {
class World;
}

class EnergyGG;
class RoomControls;
class deathScream;
class randomDeath;
class sound_Stop;

namespace scenes::office {

// The night's managers, on objects under "Night" that are never hidden, so their sequences
// outlive the office's own objects.
struct NightManagers {
    EnergyGG* energy = nullptr;
    sound_Stop* silencer = nullptr;
    RoomControls* controls = nullptr;
    deathScream* dying = nullptr;
    randomDeath* pick = nullptr;
};

NightManagers buildNightManagers(eng::World& world);

} // namespace scenes::office
