// Every scene's wiring, checked once: each manager it needs is there, and every field the
// scene must set is set. A missing reference is a scene fault; at run time it is only
// reported, so this is where it must be caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/SceneIds.h"
#include "game/ambient/ENDcheker.h"
#include "game/menu/FPSCap.h"
#include "game/menu/LinkGate.h"
#include "game/menu/LoadManager.h"
#include "game/menu/PauseKeys.h"
#include "game/menu/PauseMenu.h"
#include "game/menu/Qrv4Chek.h"
#include "game/menu/QualitySett.h"
#include "game/menu/otzyv.h"
#include "game/menu/loadScene.h"
#include "game/office/CCTV.h"
#include "game/office/CamManager.h"
#include "game/office/CameraView.h"
#include "game/office/DoorManager.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/SaveManager.h"
#include "game/office/deathScream.h"
#include "game/office/lookTimer.h"
#include "game/office/randomDeath.h"
#include "game/office/sound_Stop.h"
#include "game/settings/ComfortSett.h"
#include "game/settings/ScareNotice.h"
#include "game/settings/SoundSett.h"
#include "tests/support/GameWorld.h"

namespace {

// One thing a scene must provide, and whether it does.
struct Wire {
    std::string what;
    bool set;
};
using Wires = std::vector<Wire>;

template <class T>
bool allSet(const std::vector<T>& list, std::size_t count) {
    if (list.size() != count) return false;
    for (const auto& r : list)
        if (!r) return false;
    return true;
}

template <class T>
bool nonEmptyAllSet(const std::vector<T>& list) {
    return !list.empty() && allSet(list, list.size());
}

constexpr std::size_t kRooms = 8;
constexpr std::size_t kStoryCalls = 5;
constexpr std::size_t kCustomNights = 6;

void nightWires(eng::World&, Wires& w) {
    EnergyGG* e = EnergyGG::instance;
    CCTV* c = CCTV::instance;
    RoomControls* rc = RoomControls::instance;
    deathScream* d = deathScream::instance;
    w.push_back({"EnergyGG", e != nullptr});
    w.push_back({"CCTV", c != nullptr});
    w.push_back({"RoomControls", rc != nullptr});
    w.push_back({"deathScream", d != nullptr});
    w.push_back({"SaveManager", SaveManager::instance != nullptr});
    w.push_back({"sound_Stop", sound_Stop::instance != nullptr});
    w.push_back({"lookTimer", lookTimer::instance != nullptr});
    w.push_back({"randomDeath", randomDeath::instance != nullptr});
    if (!e || !c || !rc || !d) return;

    w.insert(w.end(), {
        {"EnergyGG.text_am", e->text_am != nullptr},
        {"EnergyGG.text_power", e->text_power != nullptr},
        {"EnergyGG.rom_bottle", allSet(e->rom_bottle, 4)},
        {"EnergyGG.energyButton", e->energyButton != nullptr},
        {"EnergyGG.Vorls", allSet(e->Vorls, 2)},
        {"EnergyGG.room", e->room != nullptr},
        {"EnergyGG.room_death", e->room_death != nullptr},
        {"EnergyGG.telephone", e->telephone != nullptr},
        {"EnergyGG.game", e->game != nullptr},
        {"EnergyGG.totalCanvas", e->totalCanvas != nullptr},
        {"EnergyGG.win_UI", e->win_UI != nullptr},
        {"EnergyGG.tv_controller is the CCTV", e->tv_controller.get() == c},
        {"EnergyGG.doorScript is the RoomControls", e->doorScript.get() == rc},
        {"EnergyGG.aud_error", e->aud_error != nullptr},

        {"CCTV.roomCamera", c->roomCamera != nullptr},
        {"CCTV.roomCanvas", c->roomCanvas != nullptr},
        {"CCTV.gameCanvas", c->gameCanvas != nullptr},
        {"CCTV.cameras", allSet(c->cameras, kRooms)},
        {"CCTV.buttons", allSet(c->buttons, kRooms)},
        {"CCTV.noiseObject", c->noiseObject != nullptr},
        {"CCTV.audioSource", c->audioSource != nullptr},
        {"CCTV.openClip", c->openClip != nullptr},
        {"CCTV.closeClip", c->closeClip != nullptr},
        {"CCTV.toggleClip", c->toggleClip != nullptr},
        {"CCTV.audListener", c->audListener != nullptr},
        {"CCTV.vorlanAtDoors", allSet(c->vorlanAtDoors, 2)},
        {"CCTV.telephoneSound", allSet(c->telephoneSound, kStoryCalls)},
        {"CCTV.telehp_aud", c->telehp_aud != nullptr},
        {"CCTV.txt_day", c->txt_day != nullptr},

        {"RoomControls.camButton", rc->camButton != nullptr},
        {"RoomControls.pirogButton", rc->pirogButton != nullptr},
        {"RoomControls.leftButton", rc->leftButton != nullptr},
        {"RoomControls.rightButton", rc->rightButton != nullptr},
        {"RoomControls.cameraAnimator", rc->cameraAnimator != nullptr},
        {"RoomControls.leftDoor", rc->leftDoor != nullptr},
        {"RoomControls.rightDoor", rc->rightDoor != nullptr},
        {"RoomControls.leftLight", rc->leftLight != nullptr},
        {"RoomControls.rightLight", rc->rightLight != nullptr},

        {"deathScream.screamers", nonEmptyAllSet(d->screamers)},
        {"deathScream.screamersStreet", d->screamersStreet.size() >= d->screamers.size() &&
                                            nonEmptyAllSet(d->screamersStreet)},
        {"deathScream.roomCanvas", d->roomCanvas != nullptr},
        {"deathScream.totalCanvas", d->totalCanvas != nullptr},
        {"deathScream.death_UI", d->death_UI != nullptr},
        {"deathScream.cameras_Room", allSet(d->cameras_Room, kRooms)},
        {"deathScream.telephone", d->telephone != nullptr},
        {"deathScream.tv_controller is the CCTV", d->tv_controller.get() == c},

        {"sound_Stop.souns", sound_Stop::instance && sound_Stop::instance->souns != nullptr},
        // The fifth is the defence mode's own.
        {"randomDeath.death", randomDeath::instance && randomDeath::instance->death.size() >= 5 &&
                                  nonEmptyAllSet(randomDeath::instance->death)},
    });

    for (std::size_t i = 0; i < c->cameras.size(); ++i) {
        CameraView* v = c->cameras[i];
        if (!v) continue;
        const std::string room = "CameraView " + std::to_string(i);
        w.insert(w.end(), {
            {room + ".camera", v->camera != nullptr},
            {room + ".vorlanObject", v->vorlanObject != nullptr},
            {room + ".enemyTransforms", nonEmptyAllSet(v->enemyTransforms)},
            {room + ".audList", v->audList != nullptr},
            // The first night draws among the first four.
            {room + ".clips", v->clips.size() >= 4 && nonEmptyAllSet(v->clips)},
            {room + ".audS", v->audS != nullptr},
        });
    }
}

void deviceWires(eng::World& world, Wires& w) {
    auto devices = world.findObjectsOfType<Horror::DoorManager>();
    w.push_back({"four door and light devices", devices.size() == 4});
    for (std::size_t i = 0; i < devices.size(); ++i) {
        Horror::DoorManager* d = devices[i];
        const std::string device = "DoorManager " + std::to_string(i);
        w.insert(w.end(), {
            {device + ".index", d->index == static_cast<int>(i)},
            {device + ".contrl is the RoomControls", d->contrl.get() == RoomControls::instance},
            {device + ".aud_error", d->aud_error != nullptr},
            {device + ".aud_pelko", d->aud_pelko != nullptr},
            {device + ".aud_vexo", d->aud_vexo != nullptr},
        });
    }
}

void menuWires(eng::World& world, Wires& w) {
    LoadManager* m = LoadManager::instance;
    w.push_back({"LoadManager", m != nullptr});
    if (m) {
        w.insert(w.end(), {
            {"LoadManager.customButton", allSet(m->customButton, kCustomNights)},
            {"LoadManager.txt_lvl", m->txt_lvl != nullptr},
            {"LoadManager.gzaeta", m->gzaeta != nullptr},
            {"LoadManager.gmenu", m->gmenu != nullptr},
            {"LoadManager.loading", m->loading != nullptr},
            {"LoadManager.beskText", m->beskText != nullptr},
        });
    }
    auto tablets = world.findObjectsOfType<CamManager>();
    w.push_back({"one security tablet", tablets.size() == 1});
    for (CamManager* t : tablets) {
        w.insert(w.end(), {
            {"CamManager.cameras", nonEmptyAllSet(t->cameras)},
            {"CamManager.caman", allSet(t->caman, t->cameras.size())},
            {"CamManager.scream", allSet(t->scream, t->cameras.size())},
            {"CamManager.ui_1", t->ui_1 != nullptr},
            {"CamManager.cam_1", t->cam_1 != nullptr},
            {"CamManager.ui_tab", t->ui_tab != nullptr},
            {"CamManager.cam_tab", t->cam_tab != nullptr},
            {"CamManager.aud", t->aud != nullptr},
            {"CamManager.clips", allSet(t->clips, 3)},
            {"CamManager.noise", t->noise != nullptr},
        });
    }
}

// The menu's settings, prompts and links, and the night's pause.
void menuSettingsWires(eng::World& world, Wires& w) {
    auto qualities = world.findObjectsOfType<QualitySett>();
    w.push_back({"one QualitySett, always shown", qualities.size() == 1});
    for (QualitySett* q : qualities)
        w.push_back({"QualitySett.textsQuality", allSet(q->textsQuality, world.renderSettings().qualityNames.size())});
    w.push_back({"one FPSCap, always shown", world.findObjectsOfType<FPSCap>().size() == 1});
    for (SoundSett* s : world.findObjectsOfType<SoundSett>())
        w.push_back({"SoundSett sliders", s->musicSlider && s->effectsSlider && s->voiceSlider});
    for (ComfortSett* c : world.findObjectsOfType<ComfortSett>())
        w.push_back({"ComfortSett labels", c->subtitlesState && c->reducedScaresState});
    for (ScareNotice* n : world.findObjectsOfType<ScareNotice>()) w.push_back({"ScareNotice.notice", n->notice != nullptr});
    auto reviews = world.findObjectsOfType<otzyv>();
    w.push_back({"one otzyv", reviews.size() == 1});
    for (otzyv* r : reviews) w.push_back({"otzyv.menu and otzyv1", r->menu && r->otzyv1});
    auto popups = world.findObjectsOfType<Qrv4Chek>();
    w.push_back({"one Qrv4Chek", popups.size() == 1});
    for (Qrv4Chek* p : popups) w.push_back({"Qrv4Chek.qrv4UI", p->qrv4UI != nullptr});
    for (LinkGate* g : world.findObjectsOfType<LinkGate>())
        for (const LinkGate::Gated& e : g->gated) w.push_back({"LinkGate.gated", e.button != nullptr});
}

void pauseWires(eng::World& world, Wires& w) {
    auto pauses = world.findObjectsOfType<PauseMenu>();
    w.push_back({"one PauseMenu", pauses.size() == 1});
    for (PauseMenu* p : pauses) w.push_back({"PauseMenu.pause_ui", p->pause_ui != nullptr});
    for (PauseKeys* k : world.findObjectsOfType<PauseKeys>()) w.push_back({"PauseKeys.pause", k->pause != nullptr});
}

void endingWires(eng::World& world, Wires& w) {
    auto checkers = world.findObjectsOfType<ENDcheker>();
    w.push_back({"one ENDcheker", checkers.size() == 1});
    for (ENDcheker* c : checkers) {
        w.push_back({"ENDcheker.happyEnd", c->happyEnd != nullptr});
        w.push_back({"ENDcheker.BADEnd", c->BADEnd != nullptr});
    }
    w.push_back({"a way back to the menu", !world.findObjectsOfType<loadScene>().empty()});
}

using Check = void (*)(eng::World&, Wires&);

struct SceneCase {
    SceneId scene;
    std::vector<Check> checks;
    bool customday;  // the office scenes only
};

std::ostream& operator<<(std::ostream& os, const SceneCase& c) { return os << c.scene.name; }

class SceneWiring : public ::testing::TestWithParam<SceneCase> {
protected:
    testing_support::GameWorld game;
};

TEST_P(SceneWiring, EveryManagerIsPresentAndEveryFieldIsSet) {
    const SceneCase& c = GetParam();
    game.load(c.scene.index);
    game.frames(1);
    Wires wires;
    for (Check check : c.checks) check(game.world, wires);
    for (const Wire& wire : wires) EXPECT_TRUE(wire.set) << c.scene.name << ": " << wire.what;
    if (CCTV* cctv = CCTV::instance) {
        EXPECT_EQ(cctv->customday, c.customday) << c.scene.name;
    }
}

// What the fields alone cannot show: a scene played through (a whole office night, its win
// and the way on) reports nothing missing, neither a reference nor an animator name.
TEST_P(SceneWiring, PlayingForAWhileReportsNothingMissing) {
    const SceneCase& c = GetParam();
    game.load(c.scene.index);
    eng::Log::clear();
    game.seconds(140.0);
    for (const std::string& line : eng::Log::lines()) {
        EXPECT_EQ(line.find("is missing"), std::string::npos) << c.scene.name << ": " << line;
        EXPECT_EQ(line.find("Animator on"), std::string::npos) << c.scene.name << ": " << line;
    }
}

const std::vector<Check> kOfficeChecks = {nightWires, deviceWires, pauseWires};

INSTANTIATE_TEST_SUITE_P(Scenes, SceneWiring,
                         ::testing::Values(SceneCase{scene::kMenu, {menuWires, menuSettingsWires}, false},
                                           SceneCase{scene::kFirstNight, kOfficeChecks, false},
                                           SceneCase{scene::kOffice, kOfficeChecks, false},
                                           SceneCase{scene::kCustomNight, kOfficeChecks, true},
                                           SceneCase{scene::kEnding, {endingWires}, false}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return info.param.scene.name; });

} // namespace
