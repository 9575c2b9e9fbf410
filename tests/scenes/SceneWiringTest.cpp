// Every scene's wiring, checked once: each manager it needs is there, and every field the
// scene must set is set. A missing reference is a scene fault; at run time it is only
// reported, so this is where it must be caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Tunables.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventTrigger.h"
#include "game/SceneIds.h"
#include "game/ambient/ENDcheker.h"
#include "game/combat/AI.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/combat/PelkoKTSpawn2.h"
#include "game/menu/FPSCap.h"
#include "game/menu/LinkGate.h"
#include "game/ambient/OlmekVoice.h"
#include "game/ambient/randomAnimation.h"
#include "game/ambient/randomVoiceLizard.h"
#include "game/ambient/rotatecamera.h"
#include "game/ambient/scrimerSound.h"
#include "game/ambient/speedAnim.h"
#include "game/ambient/destroyTimer.h"
#include "game/economy/InitDeal.h"
#include "game/economy/RewardDeal.h"
#include "game/economy/ShopManager.h"
#include "game/economy/SkinsChek.h"
#include "game/economy/SkinsChekG.h"
#include "game/economy/rewardAm.h"
#include "game/kitchen/OboronaPelkoVexo.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/podnosInstance.h"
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
#include "game/threats/TimerShkatulka.h"
#include "game/threats/VexoEnemy.h"
#include "scenes/look/VexoScreamer.h"
#include "scenes/look/WindowVisit.h"
#include "tests/support/GameWorld.h"

namespace {

// One thing a scene must provide, and whether it does.
struct Wire {
    // Printed after the scene's name when the wire fails, so it has to identify the manager and
    // field, or the condition they must meet, without further context.
    std::string what;
    // A snapshot taken when the check builds the wire. Nothing reads the scene again later, so the
    // scene must already be settled when the checks run.
    bool set;
};
using Wires = std::vector<Wire>;

// Holds when the list has exactly count entries and each one tests true. It uses only size(),
// iteration and operator!, so it serves raw pointers and the engine's reference types alike. An
// empty list with count 0 passes, which is why lists of no fixed length go through nonEmptyAllSet
// instead.
template <class T>
bool allSet(const std::vector<T>& list, std::size_t count) {
    // The match is exact, so a surplus entry fails just as a lacking one does: with count 8, lists
    // of 7 and of 9 are both refused before any entry is looked at.
    if (list.size() != count) return false;
    for (const auto& r : list)
        if (!r) return false;
    return true;
}

// For lists whose length the scene may choose, but which must hold something and have no gaps.
template <class T>
bool nonEmptyAllSet(const std::vector<T>& list) {
    // Passing the list's own size makes the length test in allSet trivially true, leaving only its
    // search for null entries. The empty case has to be refused here, because allSet(list, 0)
    // would accept it.
    return !list.empty() && allSet(list, list.size());
}

// Other counts are derived from this one: kRooms + 2 = 10 is the length of
// deathScream.cameras_Room, the number of walking figures and the least number of SkinsChekG in an
// office scene. Adding a room to the scene means changing it here, and then all of those
// expectations move together.
constexpr std::size_t kRooms = 8;
// The length telephoneSound must have. Only its entry 0 is required to be set, and the size is
// compared first, so an empty list fails without being indexed.
constexpr std::size_t kStoryCalls = 5;
// LoadManager.customButton must have exactly this many entries, none of them null.
constexpr std::size_t kCustomNightButtons = 6;

// Like the other checks, this one records results in w and asserts nothing itself, so one run can
// report all the gaps of a scene together. The world parameter is unnamed because the managers are
// reached through their static instance pointers; it stays in the signature so that the function
// fits Check.
void nightWires(eng::World&, Wires& w) {
    EnergyGG* e = EnergyGG::instance;
    CCTV* c = CCTV::instance;
    RoomControls* rc = RoomControls::instance;
    deathScream* d = deathScream::instance;
    // The presence wires are recorded before the early return below, so a manager that is absent
    // still appears in the report by name.
    w.push_back({"EnergyGG", e != nullptr});
    w.push_back({"CCTV", c != nullptr});
    w.push_back({"RoomControls", rc != nullptr});
    w.push_back({"deathScream", d != nullptr});
    w.push_back({"SaveManager", SaveManager::instance != nullptr});
    w.push_back({"sound_Stop", sound_Stop::instance != nullptr});
    w.push_back({"lookTimer", lookTimer::instance != nullptr});
    w.push_back({"randomDeath", randomDeath::instance != nullptr});
    // Only these four are dereferenced freely below. If one is absent, the rest of this check is
    // skipped, and the report shows that manager instead of a crash. sound_Stop and randomDeath
    // are not part of this guard, so their entries further down test the instance again before
    // reading a field.
    if (!e || !c || !rc || !d) return;

    // All entries of the braced list are evaluated before anything is inserted, so an expression
    // that may meet a null needs its own && guard. Some wires compare identity rather than
    // presence: tv_controller must be this very CCTV. Some lengths are relative: with three
    // screamers, screamersStreet needs three or more entries, and randomDeath.death needs at least
    // five.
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
        {"CCTV.telephoneSound holds tonight's call", c->telephoneSound.size() == kStoryCalls && c->telephoneSound[0]},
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
        {"deathScream.cameras_Room", allSet(d->cameras_Room, kRooms + 2)},  // the rooms, the yard's controls and launcher
        {"deathScream.telephone", d->telephone != nullptr},
        {"deathScream.tv_controller is the CCTV", d->tv_controller.get() == c},

        {"sound_Stop.souns", sound_Stop::instance && sound_Stop::instance->souns != nullptr},
        // The fifth is the defence mode's own.
        {"randomDeath.death", randomDeath::instance && randomDeath::instance->death.size() >= 5 &&
                                  nonEmptyAllSet(randomDeath::instance->death)},
    });

    // Runs over the cameras actually present rather than kRooms. If the scene has seven, the
    // CCTV.cameras wire fails for the count, and the seven are still examined one by one.
    for (std::size_t i = 0; i < c->cameras.size(); ++i) {
        CameraView* v = c->cameras[i];
        // An empty slot has already failed the CCTV.cameras wire, so it is passed over here rather
        // than dereferenced.
        if (!v) continue;
        const std::string room = "CameraView " + std::to_string(i);
        // The label carries the zero-based index, so a fault in the third camera is reported as
        // CameraView 2. For clips both conditions count: three good clips are too few, and five
        // with one null are refused as well.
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

// Checks the office's door and light devices as a numbered set, each tied to the one RoomControls.
void deviceWires(eng::World& world, Wires& w) {
    auto devices = world.findObjectsOfType<Horror::DoorManager>();
    // A wrong count is recorded but does not stop the loop, so the devices that were found still
    // have their fields checked.
    w.push_back({"four door and light devices", devices.size() == 4});
    for (std::size_t i = 0; i < devices.size(); ++i) {
        Horror::DoorManager* d = devices[i];
        const std::string device = "DoorManager " + std::to_string(i);
        // The index wire ties each device's number to its place in the search result: the four
        // must come back as 0, 1, 2, 3. Reordering the devices in the scene can therefore fail
        // this wire even when every reference is set.
        w.insert(w.end(), {
            {device + ".index", d->index == static_cast<int>(i)},
            {device + ".contrl is the RoomControls", d->contrl.get() == RoomControls::instance},
            {device + ".aud_error", d->aud_error != nullptr},
            {device + ".aud_pelko", d->aud_pelko != nullptr},
            {device + ".aud_vexo", d->aud_vexo != nullptr},
        });
    }
}

void kitchenWires(eng::World&, Wires& w) {
    Pirozhok* k = Pirozhok::instance;
    podnosInstance* tray = podnosInstance::instance;
    w.push_back({"Pirozhok", k != nullptr});
    w.push_back({"podnosInstance", tray != nullptr});
    // Both are needed for the list below, so the absence of either one leaves just the two
    // presence wires from this check.
    if (!k || !tray) return;
    // Taken from Pirozhok itself, so a change of batch size reaches the test by itself. Both
    // Pirozhok.pirog and the tray's pirogi must then have exactly that many entries.
    constexpr std::size_t kBatch = Pirozhok::kBatchSize;
    // Nearly all of these ask only for presence. The exception is cameraGG, which must be the same
    // object as the CCTV's roomCamera; another camera in that field would fail although it is not
    // null.
    w.insert(w.end(), {
        {"Pirozhok.uiGG", k->uiGG != nullptr},
        {"Pirozhok.pirog", allSet(k->pirog, kBatch)},
        {"Pirozhok.cameraGG is the office view", k->cameraGG.get() == (CCTV::instance ? CCTV::instance->roomCamera.get() : nullptr)},
        {"Pirozhok.ktLepka", k->ktLepka != nullptr},
        {"Pirozhok.ktBake", k->ktBake != nullptr},
        {"Pirozhok.lepkaUI", k->lepkaUI != nullptr},
        {"Pirozhok.bakeUI", k->bakeUI != nullptr},
        {"Pirozhok.pirogBar", k->pirogBar != nullptr},
        {"Pirozhok.bakeBar", k->bakeBar != nullptr},
        {"Pirozhok.dropButton", k->dropButton != nullptr},
        {"Pirozhok.podnos", k->podnos != nullptr},
        {"Pirozhok.txt_baked", k->txt_baked != nullptr},
        {"Pirozhok.txt_baked_finish", k->txt_baked_finish != nullptr},
        {"Pirozhok.bakeLight", k->bakeLight != nullptr},
        {"Pirozhok.txt_count", k->txt_count != nullptr},
        {"Pirozhok.txt_total_count", k->txt_total_count != nullptr},
        {"Pirozhok.money_txt", k->money_txt != nullptr},
        {"Pirozhok.ktChainik", k->ktChainik != nullptr},
        {"Pirozhok.chainik", k->chainik != nullptr},
        {"Pirozhok.chainikUI", k->chainikUI != nullptr},
        {"Pirozhok.cameraChai", k->cameraChai != nullptr},
        {"Pirozhok.chainikBar", k->chainikBar != nullptr},
        {"Pirozhok.txt_ch", k->txt_ch != nullptr},
        {"Pirozhok.txt_ch_finish", k->txt_ch_finish != nullptr},
        {"Pirozhok.dropButtonChai", k->dropButtonChai != nullptr},
        {"Pirozhok.parObj", k->parObj != nullptr},
        {"Pirozhok.txt_count_ch", k->txt_count_ch != nullptr},
        {"Pirozhok.txt_count_can", k->txt_count_can != nullptr},
        {"Pirozhok.ktEnergy", k->ktEnergy != nullptr},
        {"Pirozhok.cameraEnergy", k->cameraEnergy != nullptr},
        {"Pirozhok.camerastopEnergy", k->camerastopEnergy != nullptr},
        {"Pirozhok.buttonEnergy", k->buttonEnergy != nullptr},
        {"Pirozhok.buttonStopEnergy", k->buttonStopEnergy != nullptr},
        {"Pirozhok.aud_eat", k->aud_eat != nullptr},
        {"Pirozhok.aud_drink", k->aud_drink != nullptr},
        {"Pirozhok.aud_error", k->aud_error != nullptr},
        {"podnosInstance.pirogi", allSet(tray->pirogi, kBatch)},
    });
}

// The door defence and the need bars: the two throws each need a body to push and a timer
// that removes the copy.
void defenceWires(eng::World&, Wires& w) {
    OboronaPelkoVexo* o = OboronaPelkoVexo::instance;
    CCTV* c = CCTV::instance;
    w.push_back({"OboronaPelkoVexo", o != nullptr});
    // The defence and the CCTV bars are guarded separately, so a missing OboronaPelkoVexo does not
    // hide a missing bar.
    if (o) {
        // Tests the object to be thrown in one go: present, with a Rigidbody and a destroyTimer,
        // and with its own active switch off. Because activeSelf is read, a hidden parent is not
        // enough. The null test comes first, so an unset field simply yields false.
        auto thrown = [](eng::GameObject* t) {
            return t && t->GetComponent<eng::Rigidbody>() && t->GetComponent<destroyTimer>() && !t->activeSelf();
        };
        w.insert(w.end(), {
            {"OboronaPelkoVexo.animPelko", o->animPelko != nullptr},
            {"OboronaPelkoVexo.animVexo", o->animVexo != nullptr},
            {"OboronaPelkoVexo.SpeedAim", o->SpeedAim > 0.0f},
            {"OboronaPelkoVexo.pointP", o->pointP != nullptr},
            {"OboronaPelkoVexo.pointCh", o->pointCh != nullptr},
            {"OboronaPelkoVexo.bulletPirog is a hidden body with a timer", thrown(o->bulletPirog)},
            {"OboronaPelkoVexo.bulletChai is a hidden body with a timer", thrown(o->bulletChai)},
        });
    }
    // No presence wire is added for the CCTV here: nightWires runs in the same scenes and records
    // it.
    if (c) {
        w.insert(w.end(), {
            {"CCTV.golod_bar", c->golod_bar != nullptr},
            {"CCTV.zhazh_bar", c->zhazh_bar != nullptr},
            {"CCTV.rewardButtonG", c->rewardButtonG != nullptr},
            {"CCTV.rewardButtonW", c->rewardButtonW != nullptr},
            {"CCTV.butonEat", c->butonEat != nullptr},
            {"CCTV.butonZhazh", c->butonZhazh != nullptr},
        });
    }
}

// The attacks: the yard's navigation mesh, every field of the mode, the spawner and prowler
// templates hidden and whole, the body they chase hidden until the guard goes out.
void yardWires(eng::World& world, Wires& w) {
    // The whole check hangs on this manager; without it the mesh and the prowler are not examined
    // either, and its presence wire is the one entry recorded.
    DefensePelkoManag* m = DefensePelkoManag::instance;
    w.push_back({"DefensePelkoManag", m != nullptr});
    if (!m) return;
    eng::NavWorld* nav = world.findService<eng::NavWorld>();
    eng::GameObject* spawner = m->spawner;
    // Each lookup from here to the trigger passes a null on instead of dereferencing it, so a
    // broken link shows up as failed wires. If the spawner is unset, seven fail: the spawner
    // itself, the pelko, the three AI fields, the agent and the trigger.
    PelkoKTSpawn2* spawn = spawner ? spawner->GetComponent<PelkoKTSpawn2>() : nullptr;
    eng::GameObject* pelko = spawn ? spawn->pelko.get() : nullptr;
    AI* ai = pelko ? pelko->GetComponent<AI>() : nullptr;
    auto* trigger = pelko ? pelko->GetComponent<eng::BoxCollider>() : nullptr;
    eng::GameObject* body = m->playerController;
    // Two kinds of hidden are meant. playerController, the two buttons and predupr must have their
    // own switch off (activeSelf), while the spawner and the pelko only have to be inactive in the
    // hierarchy, which a hidden parent also achieves. The body must also carry AI::kPlayerTag, the
    // spawner's timer must be above zero, and the prowler's BoxCollider must be a trigger, not a
    // solid one.
    w.insert(w.end(), {
        {"the yard's navigation mesh", nav && nav->hasMesh()},
        {"DefensePelkoManag.playerController is the hidden Player1", body && !body->activeSelf() && body->tag == AI::kPlayerTag},
        {"DefensePelkoManag.GameCanvas", m->GameCanvas != nullptr},
        {"DefensePelkoManag.roomCamera", m->roomCamera != nullptr},
        {"DefensePelkoManag.roomCanvas", m->roomCanvas != nullptr},
        {"DefensePelkoManag.noCanvasUi", nonEmptyAllSet(m->noCanvasUi)},
        {"DefensePelkoManag.buttonStart", m->buttonStart && !m->buttonStart->activeSelf()},
        {"DefensePelkoManag.buttonExit", m->buttonExit && !m->buttonExit->activeSelf()},
        {"DefensePelkoManag.predupr", m->predupr && !m->predupr->activeSelf()},
        {"DefensePelkoManag.spawner is a hidden PelkoKTSpawn2", spawn && !spawner->activeInHierarchy() && spawn->timer > 0},
        {"DefensePelkoManag.spawnerPoint", m->spawnerPoint != nullptr},
        {"DefensePelkoManag.startPosition", nonEmptyAllSet(m->startPosition)},
        {"PelkoKTSpawn2.pelko is a hidden AI", ai && !pelko->activeInHierarchy()},
        {"AI.anim", ai && ai->anim != nullptr},
        {"AI.deathUI", ai && ai->deathUI != nullptr},
        {"AI.screamer", ai && ai->screamer != nullptr},
        {"the prowler's agent", pelko && pelko->GetComponent<eng::NavMeshAgent>()},
        {"the prowler's trigger", trigger && trigger->isTrigger},
    });
}

// The window intruder and the music box, with what shows and sounds them.
void threatWires(eng::World& world, Wires& w) {
    VexoEnemy* v = VexoEnemy::instance;
    TimerShkatulka* t = TimerShkatulka::instance;
    w.push_back({"VexoEnemy", v != nullptr});
    w.push_back({"TimerShkatulka", t != nullptr});
    // Each manager guards its own fields, so the absence of one leaves the other fully checked.
    if (v) {
        w.push_back({"VexoEnemy.vexo", v->vexo != nullptr});
        w.push_back({"VexoEnemy.podskazka", v->podskazka != nullptr});
    }
    if (t) {
        w.insert(w.end(), {
            {"TimerShkatulka.aud", t->aud != nullptr},
            {"TimerShkatulka.clips", nonEmptyAllSet(t->clips)},
            {"TimerShkatulka.canv", t->canv != nullptr},
            {"TimerShkatulka.pods", t->pods != nullptr},
            {"TimerShkatulka.timerImage", t->timerImage != nullptr},
        });
    }
    // The control is looked up by its object name, so renaming it in the scene fails the wire
    // below even if its handlers are intact.
    eng::GameObject* control = world.find("pointDown");
    auto* hold = control ? control->GetComponent<eng::EventTrigger>() : nullptr;
    // Both handler lists must have an entry: a control with a press handler and no release handler
    // fails.
    w.push_back({"pointDown presses and releases", hold && !hold->pointerDown.empty() && !hold->pointerUp.empty()});
    auto visits = world.findObjectsOfType<scenes::look::WindowVisit>(true);
    w.push_back({"one WindowVisit", visits.size() == 1});
    // Six references share one wire, so a failure says that one of them is wrong but not which.
    // The figure must also be the same object as VexoEnemy's vexo. With no VexoEnemy the wire
    // fails, since a figure that is set cannot equal null.
    for (auto* s : visits)
        w.push_back({"WindowVisit's figure, animator, glass and sounds",
                     s->figure && s->figure.get() == (v ? v->vexo.get() : nullptr) && s->animator && s->glass &&
                         s->knock && s->blow && s->scrape});
    auto swaps = world.findObjectsOfType<scenes::look::VexoScreamer>(true);
    w.push_back({"one VexoScreamer", swaps.size() == 1});
    // dying has to point at the scene's own deathScream instance, so a reference to some other one
    // is refused.
    for (auto* s : swaps)
        w.push_back({"VexoScreamer's screamer and death", s->screamer && s->dying.get() == deathScream::instance});
}

// Covers the menu's night selection and its security tablet. The two are independent, so a missing
// LoadManager does not stop the tablet from being checked.
void menuWires(eng::World& world, Wires& w) {
    LoadManager* m = LoadManager::instance;
    w.push_back({"LoadManager", m != nullptr});
    if (m) {
        w.insert(w.end(), {
            {"LoadManager.customButton", allSet(m->customButton, kCustomNightButtons)},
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
        // caman and scream are measured against the tablet's own cameras: with four cameras, each
        // needs four entries with no gaps. The number of cameras is free as long as there is at
        // least one, whereas clips must number exactly three.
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
    // Panels that must exist once get a count wire as well as field wires. SoundSett, ComfortSett,
    // ScareNotice and LinkGate get field wires only, so a menu without one of them adds nothing to
    // the report for it.
    auto qualities = world.findObjectsOfType<QualitySett>();
    w.push_back({"one QualitySett, always shown", qualities.size() == 1});
    // The expected number comes from the render settings, so adding a quality level without adding
    // a text for it fails here.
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
    // Goes through the entries of each gate; one entry without a button fails, and a gate with an
    // empty list contributes no wire.
    for (LinkGate* g : world.findObjectsOfType<LinkGate>())
        for (const LinkGate::Gated& e : g->gated) w.push_back({"LinkGate.gated", e.button != nullptr});
}

void pauseWires(eng::World& world, Wires& w) {
    auto pauses = world.findObjectsOfType<PauseMenu>();
    w.push_back({"one PauseMenu", pauses.size() == 1});
    for (PauseMenu* p : pauses) w.push_back({"PauseMenu.pause_ui", p->pause_ui != nullptr});
    // PauseKeys is optional: each one found must point at a pause, but finding none is no fault.
    for (PauseKeys* k : world.findObjectsOfType<PauseKeys>()) w.push_back({"PauseKeys.pause", k->pause != nullptr});
}

void endingWires(eng::World& world, Wires& w) {
    auto checkers = world.findObjectsOfType<ENDcheker>();
    w.push_back({"one ENDcheker", checkers.size() == 1});
    // Both endings must be set in the scene, whichever of them would be shown.
    for (ENDcheker* c : checkers) {
        w.push_back({"ENDcheker.happyEnd", c->happyEnd != nullptr});
        w.push_back({"ENDcheker.BADEnd", c->BADEnd != nullptr});
    }
    // At least one loadScene is enough here, unlike the checker above, which must be the only one.
    w.push_back({"a way back to the menu", !world.findObjectsOfType<loadScene>().empty()});
}

// The voices, the scares and the Vorlan's walks: each of his ten figures is walked and sped.
void voiceWires(eng::World& world, Wires& w) {
    OlmekVoice* o = OlmekVoice::instance;
    w.push_back({"OlmekVoice", o != nullptr});
    if (o) w.insert(w.end(), {{"OlmekVoice.aud", o->aud != nullptr}, {"OlmekVoice.clips", nonEmptyAllSet(o->clips)}});
    auto lizards = world.findObjectsOfType<randomVoiceLizard>();
    w.push_back({"one randomVoiceLizard", lizards.size() == 1});
    for (randomVoiceLizard* l : lizards) {
        // Besides its references, the component needs a positive timer; zero fails even with all
        // sounds in place.
        w.insert(w.end(), {
            {"randomVoiceLizard.aud", l->aud != nullptr},
            {"randomVoiceLizard.voices", nonEmptyAllSet(l->voices)},
            {"randomVoiceLizard.voices_kick", nonEmptyAllSet(l->voices_kick)},
            {"randomVoiceLizard.timer above 0", l->timer > 0.0f},
        });
    }
    auto scares = world.findObjectsOfType<scrimerSound>();
    w.push_back({"scare sounds", !scares.empty()});
    for (scrimerSound* s : scares) {
        w.push_back({"scrimerSound.clips", nonEmptyAllSet(s->clips)});
        w.push_back({"scrimerSound has its own source", s->GetComponent<eng::AudioSource>() != nullptr});
        // The two times must form a range from zero upwards: 5 to 12 passes, 7 to 7 passes, 12 to
        // 5 fails, and so does a negative time1.
        w.push_back({"scrimerSound.time1 to time2", s->time1 >= 0.0f && s->time1 <= s->time2});
    }
    // Eight rooms and two doors make ten, the number required of randomAnimation and of speedAnim
    // alike. Both counts are exact, so a leftover eleventh figure is reported too.
    const std::size_t figures = kRooms + 2;
    auto walks = world.findObjectsOfType<randomAnimation>();
    auto speeds = world.findObjectsOfType<speedAnim>();
    w.push_back({"a randomAnimation for every figure", walks.size() == figures});
    w.push_back({"a speedAnim for every figure", speeds.size() == figures});
    for (randomAnimation* r : walks) w.push_back({"randomAnimation.animatorVorlan", r->animatorVorlan != nullptr});
    for (speedAnim* s : speeds) w.push_back({"speedAnim.anim2", s->anim2 != nullptr});
}

void turntableWires(eng::World& world, Wires& w) {
    w.push_back({"a turntable on the menu", world.findObjectsOfType<rotatecamera>().size() == 1});
}

// Every skin applier of the scene dresses a figure with a whole set.
template <class Applier>
void applierWires(eng::World& world, Wires& w, const char* what, std::size_t atLeast) {
    // Works for any component type that has objPelko and skins, which is how SkinsChek and
    // SkinsChekG share one check.
    auto all = world.findObjectsOfType<Applier>(true);
    // A lower bound, so further figures may be added without touching the test. Those extra ones
    // still go through the loop below and must be complete.
    w.push_back({std::string("at least ") + std::to_string(atLeast) + " " + what, all.size() >= atLeast});
    // The object's name goes into the label because a scene can have many appliers of one type,
    // and the type alone would not show which figure is bare.
    for (Applier* a : all)
        w.push_back({std::string(what) + " on " + a->gameObject()->name, a->objPelko != nullptr && nonEmptyAllSet(a->skins)});
}

void shopWires(eng::World& world, Wires& w) {
    ShopManager* s = ShopManager::instance;
    w.push_back({"ShopManager", s != nullptr});
    w.push_back({"RewardDeal", RewardDeal::instance != nullptr});
    if (s) {
        // The shop keeps two sets of parallel lists, the plain names and those ending in G. One
        // loop puts both under the same rules, so a rule added here applies to each.
        for (int set = 0; set < 2; ++set) {
            const std::string name = set == 0 ? "ShopManager set 1" : "ShopManager set 2";
            const auto& buttons = set == 0 ? s->buttons : s->buttonsG;
            // The button list is the measure for the rest of its set: with five buttons, four
            // prices or six price labels fail.
            const std::size_t n = buttons.size();
            // cost and buyCheker are compared by length only. They cannot go through allSet, which
            // would take a zero for a missing entry, and the first skin's price has to be exactly
            // 0. That last wire tests for an empty list before it reads entry 0.
            w.insert(w.end(), {
                {name + " buttons", nonEmptyAllSet(buttons)},
                {name + " cost", (set == 0 ? s->cost : s->costG).size() == n},
                {name + " costText", allSet(set == 0 ? s->costText : s->costTextG, n)},
                {name + " buyCheker", (set == 0 ? s->buyCheker : s->buyChekerG).size() == n},
                {name + " selectGalka", allSet(set == 0 ? s->selectGalka : s->selectGalkaG, n)},
                {name + " first skin free", !(set == 0 ? s->cost : s->costG).empty() && (set == 0 ? s->cost : s->costG)[0] == 0},
            });
        }
        w.insert(w.end(), {
            {"ShopManager.momeyText", s->momeyText != nullptr},
            {"ShopManager.audBuy", s->audBuy != nullptr},
            {"ShopManager.audNoMoney", s->audNoMoney != nullptr},
            {"ShopManager.butColors", allSet(s->butColors, 2)},
            {"ShopManager.panels", allSet(s->panels, 2)},
        });
    }
    // The appliers are found through the world, not the ShopManager, so they are checked even when
    // the manager is absent.
    applierWires<SkinsChek>(world, w, "SkinsChek", 1);
    applierWires<SkinsChekG>(world, w, "SkinsChekG", 2);  // the preview and the corridor
}

void officeAdvertWires(eng::World& world, Wires& w) {
    w.push_back({"InitDeal", InitDeal::instance != nullptr});
    w.push_back({"RewardDeal", RewardDeal::instance != nullptr});
    // The instance is tested first, so this single wire stands for both a missing rewardAm and a
    // missing button.
    w.push_back({"rewardAm.button", rewardAm::instance && rewardAm::instance->button != nullptr});
    applierWires<SkinsChekG>(world, w, "SkinsChekG", kRooms + 2);  // every room, both doors
}

// A wrapper is needed because Check is a plain function pointer with two parameters, while
// applierWires also takes a label and a minimum.
void endingSkinWires(eng::World& world, Wires& w) { applierWires<SkinsChekG>(world, w, "SkinsChekG", 1); }

using Check = void (*)(eng::World&, Wires&);

// One test parameter: the scene to load, the checks that apply to it and the CCTV mode expected in
// it.
struct SceneCase {
    SceneId scene;
    // May be empty. The field test then has no wires to judge, but the scene is still loaded, and
    // the play-through test still runs on it.
    std::vector<Check> checks;
    // Compared with CCTV::customday only where a CCTV instance exists; it tells the custom night
    // from the story office, which share all their checks.
    bool customday;  // the office scenes only
};

// GoogleTest uses this to print the parameter, so a failure shows the scene's name instead of raw
// bytes. It must stay in the same namespace as SceneCase to be found.
std::ostream& operator<<(std::ostream& os, const SceneCase& c) { return os << c.scene.name; }

// GoogleTest builds a new fixture for every test and parameter, so each scene is loaded into its
// own GameWorld and nothing set in one case stays in another's world.
class SceneWiring : public ::testing::TestWithParam<SceneCase> {
protected:
    testing_support::GameWorld game;
};

TEST_P(SceneWiring, EveryManagerIsPresentAndEveryFieldIsSet) {
    const SceneCase& c = GetParam();
    game.load(c.scene.index);
    // The scene gets one frame before its wires are read, so the checks see it running rather than
    // merely loaded.
    game.frames(1);
    Wires wires;
    for (Check check : c.checks) check(game.world, wires);
    // EXPECT rather than ASSERT, so the loop goes on after a failure and one run lists every unset
    // wire of the scene.
    for (const Wire& wire : wires) EXPECT_TRUE(wire.set) << c.scene.name << ": " << wire.what;
    // The menu and ending cases carry a customday value too, but it matters only if a CCTV turns
    // up there.
    if (CCTV* cctv = CCTV::instance) {
        EXPECT_EQ(cctv->customday, c.customday) << c.scene.name;
    }
}

// What the fields alone cannot show: a scene played through (a whole office night at 20 s an
// hour, its win and the way on) reports nothing missing, neither a reference nor an animator name.
TEST_P(SceneWiring, PlayingForAWhileReportsNothingMissing) {
    const SceneCase& c = GetParam();
    // Set before the load, so the scene never runs a frame at the normal pace. At 20 seconds an
    // hour, the 140 seconds played below have room for seven game hours.
    eng::Tunables::in(game.world).set("office.secondsPerHour", 20.0f);
    game.load(c.scene.index);
    // Cleared after the load, so only lines logged during play are judged.
    eng::Log::clear();
    game.seconds(140.0);
    // The faults are recognised by the wording of the log lines. Whoever rewords those messages in
    // the engine or the game has to change the two search strings here as well, or the test will
    // no longer notice them.
    for (const std::string& line : eng::Log::lines()) {
        EXPECT_EQ(line.find("is missing"), std::string::npos) << c.scene.name << ": " << line;
        EXPECT_EQ(line.find("Animator on"), std::string::npos) << c.scene.name << ": " << line;
    }
}

// Shared by the story office and the custom night, so a check added here covers both. The order
// affects only the order of the report, since each check just appends its own wires.
const std::vector<Check> kOfficeChecks = {nightWires, deviceWires, pauseWires, voiceWires, kitchenWires, defenceWires, yardWires, officeAdvertWires, threatWires};

// Two tests over five scenes give ten cases. The last argument names each case after its scene,
// which GoogleTest accepts only if the names are unique and made of letters, digits and
// underscores; a new scene's name must keep to that. A new scene is covered by neither test until
// it is listed here.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneWiring,
                         ::testing::Values(SceneCase{scene::kMenu, {menuWires, menuSettingsWires, turntableWires, shopWires}, false},
                                           SceneCase{scene::kFirstNight, {}, false},  // its own wiring: FirstNightSceneTest
                                           SceneCase{scene::kOffice, kOfficeChecks, false},
                                           SceneCase{scene::kCustomNight, kOfficeChecks, true},
                                           SceneCase{scene::kEnding, {endingWires, endingSkinWires}, false}),
                         [](const ::testing::TestParamInfo<SceneCase>& info) { return info.param.scene.name; });

} // namespace
