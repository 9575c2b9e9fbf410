#include "scenes/office/NightManagers.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/SaveManager.h"
#include "game/office/deathScream.h"
#include "game/office/lookTimer.h"
#include "game/office/randomDeath.h"
#include "game/office/sound_Stop.h"

namespace scenes::office {
namespace {

// A night of 192 s, set by playing: at this length a careful guard wins night 5 about half the
// time and no one threat takes most of his losses. Night 1's power lasts it (250 s) and night 2's
// nearly; later nights' do not without the kitchen's energy drinks (night 6's runs out after
// 95 s), nor do the bars without its pies and tea.
constexpr float kSecondsPerHour = 32.0f;

} // namespace

NightManagers buildNightManagers(eng::World& world) {
    NightManagers m;
    eng::GameObject* night = world.create("Night");
    eng::GameObject* energyObject = world.create("EnergyGG", night);
    m.energy = energyObject->AddComponent<EnergyGG>();
    m.energy->speed_am = kSecondsPerHour;
    energyObject->AddComponent<SaveManager>();
    m.silencer = energyObject->AddComponent<sound_Stop>();
    eng::GameObject* controlsObject = world.create("RoomControls", night);
    m.controls = controlsObject->AddComponent<RoomControls>();
    controlsObject->AddComponent<lookTimer>();
    eng::GameObject* deathObject = world.create("deathScream", night);
    m.dying = deathObject->AddComponent<deathScream>();
    m.pick = deathObject->AddComponent<randomDeath>();
    m.energy->doorScript = m.controls;
    return m;
}

} // namespace scenes::office
