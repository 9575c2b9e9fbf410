#include "scenes/office/OfficeMonitor.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"
#include "scenes/kit/Buttons.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeRoom.h"

namespace scenes::office {

CameraRooms buildMonitor(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud,
                         eng::GameObject* sounds, bool customNight) {
    OfficeForMonitor office;
    office.roomCamera = room.roomCamera;
    office.roomCanvas = hud.roomCanvas;
    office.audListener = room.listener;
    office.hud = hud.hud;
    office.sounds = sounds;
    CameraRooms rooms = buildCameraRooms(world, room.game, office);
    CCTV* cctv = rooms.cctv;
    cctv->customday = customNight;
    night.energy->tv_controller = cctv;
    night.dying->tv_controller = cctv;
    night.controls->onTVOpen.add(cctv, &CCTV::Open);
    night.controls->onTVClose.add(cctv, &CCTV::Close);
    kit::button(world, rooms.gameCanvas, "OnCloseTVClick", "LOWER", {{0.5f, 0}, {-200, 80}, {600, 110}})
        ->onClick.add(night.controls, &RoomControls::OnCloseTVClick);
    for (CameraView* view : rooms.rooms) night.dying->cameras_Room.push_back(view->gameObject());
    for (eng::GameObject* figure : rooms.vorlanAtDoors) night.energy->Vorls.push_back(figure);
    return rooms;
}

} // namespace scenes::office
