/*
 * Assembles a night's office by running the builders in dependency order, each result handed on to
 * the builders that need it. The managers come first because the room, the sounds, the HUD and the
 * monitor are wired to them. The room, the sounds root and the HUD follow, as later builders take
 * them as arguments. The monitor comes next, since the telephone, voices, warnings, need bars and
 * rewards work from its CCTV.
 */
#include "scenes/office/OfficeScene.h"

#include <vector>

#include "game/office/CCTV.h"
#include "scenes/look/Atmosphere.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeDefence.h"
#include "scenes/office/OfficeDefenders.h"
#include "scenes/office/OfficeDevices.h"
#include "scenes/office/OfficeEndScreens.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeKitchen.h"
#include "scenes/office/OfficeMonitor.h"
#include "scenes/office/OfficePause.h"
#include "scenes/office/OfficeNeedBars.h"
#include "scenes/office/OfficeReward.h"
#include "scenes/office/OfficeRoom.h"
#include "scenes/office/OfficeSounds.h"
#include "scenes/office/OfficeTelephone.h"
#include "scenes/office/OfficeVoices.h"
#include "scenes/office/OfficeWarnings.h"
#include "scenes/office/OfficeMusicBox.h"
#include "scenes/office/OfficeWindow.h"

namespace scenes {

void buildOffice(eng::World& world, bool customNight) {
    using namespace office;
    look::applyAtmosphere(world, {});
    const NightManagers night = buildNightManagers(world);
    const OfficeRoom room = buildOfficeRoom(world, night);
    eng::GameObject* sounds = buildOfficeSounds(world, night);
    buildDevices(world, room.game, sounds, night.controls);
    const OfficeHud hud = buildHud(world, night, sounds);
    Pirozhok* kitchen = buildKitchen(world, room, hud, sounds);
    CCTV* monitor = buildMonitor(world, night, room, hud, sounds, customNight);
    // The door figures are read from the monitor's CCTV, so the doorways can be darkened only
    // after buildMonitor, not along with the room.
    std::vector<eng::GameObject*> doorFigures;
    for (auto& figure : monitor->vorlanAtDoors) doorFigures.push_back(figure);
    darkenDoorways(night.controls, doorFigures);
    // Reads telehp_aud and customday from the monitor while building, so both must be set by now;
    // customday decides which saved night number picks the call.
    buildTelephoneCall(world, hud.hud, room.telephone, monitor);
    buildOfficeVoices(world, sounds, monitor);
    buildOfficeWarnings(world, sounds, monitor);
    buildEndScreens(world, night);
    buildNeedBars(world, night, hud, monitor, kitchen);
    buildOfficeRewards(world, hud, monitor);
    buildDefenders(world, night, sounds);
    buildWindow(world, night, room, hud, sounds);
    buildMusicBox(world, room, hud, sounds);
    buildPause(world, hud.totalCanvas);
    // The attacks, fought out in the yard behind the office.
    buildDefence(world, night, room, hud, monitor, kitchen);
}

} // namespace scenes
