/*
 * Builds one office night in a bare world for tests. The constructor creates the managers, fills
 * their fields with plain objects and links them to each other; the helpers then step the world
 * and read back doors, lights, sounds and the stored death count. Several objects are shared: the
 * CCTV component serves both the energy manager and the death, and the canvas and telephone given
 * to the death are the ones energy holds. A test builds a Rig, changes what it needs, runs at
 * least one frame so the managers start, and then acts and checks.
 */
#pragma once
// The office's night managers with plain objects behind their fields: enough to drive the
// clock, the power, the doors and lights, the devices and the death frame by frame.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/office/CCTV.h"
#include "game/office/DoorManager.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/SaveManager.h"
#include "game/office/deathScream.h"
#include "game/office/lookTimer.h"
#include "game/office/sound_Stop.h"
#include "tests/support/TestClip.h"
#include "tests/support/TestSeed.h"

namespace office_test {

using testing_support::clip;

// The object and its clip get the same name, and that name is what a test later passes to
// played(), as in played("aud_error").
inline eng::AudioSource* source(eng::World& world, const std::string& name, eng::GameObject* parent) {
    auto* s = world.create(name, parent)->AddComponent<eng::AudioSource>();
    s->clip = clip(name);
    return s;
}

class Rig {
public:
    // The raw pointers below refer to objects created in this world, so none of them may be used
    // after the Rig is gone.
    eng::World world;
    EnergyGG* energy = nullptr;
    SaveManager* save = nullptr;
    sound_Stop* silencer = nullptr;
    RoomControls* rc = nullptr;
    lookTimer* look = nullptr;
    deathScream* death = nullptr;
    CCTV* cctv = nullptr;  // only its fields: the desk itself stays switched off
    eng::GameObject* souns = nullptr;
    // The same objects as energy->rom_bottle, in the same order, kept here as plain pointers;
    // vorls mirrors energy->Vorls in the same way.
    std::vector<eng::GameObject*> bottles;
    std::vector<eng::GameObject*> vorls;
    std::vector<Horror::DoorManager*> devices;
    std::vector<eng::GameObject*> screamers;

    // Nothing runs until the first frame: set prefs and fields before stepping.
    Rig() {
        // The log is shared by the whole process, so it is cleared here to keep messages of an
        // earlier test out of this one's checks.
        eng::Log::setEcho(false);
        eng::Log::clear();
        // Covers the draws that a test does not fix itself with queueInt().
        world.random().seed(testing_support::testSeed());

        eng::GameObject* desk = world.create("CCTV");
        cctv = desk->AddComponent<CCTV>();
        cctv->setEnabled(false);
        // False stands for a lowered monitor. A test that needs it raised sets the flag by hand.
        cctv->tv_bool = false;

        souns = world.create("souns");
        eng::GameObject* night = world.create("EnergyGG");
        energy = night->AddComponent<EnergyGG>();
        save = night->AddComponent<SaveManager>();
        silencer = night->AddComponent<sound_Stop>();
        silencer->souns = souns;
        energy->aud_error = source(world, "aud_error", souns);
        energy->text_am = world.create("text_am", night)->AddComponent<eng::Text>();
        energy->text_power = world.create("text_power", night)->AddComponent<eng::Text>();
        energy->energyButton = world.create("energyButton", night);
        for (int i = 0; i < 4; ++i) {
            bottles.push_back(world.create("rom_bottle" + std::to_string(i), night));
            energy->rom_bottle.push_back(bottles.back());
        }
        for (int i = 0; i < 2; ++i) {
            vorls.push_back(world.create("Vorls" + std::to_string(i), night));
            energy->Vorls.push_back(vorls.back());
        }
        energy->room = world.create("room", night);
        energy->room_death = world.create("room_death", night);
        // Created objects start active, so the screens that must begin hidden are switched off
        // explicitly, here and below.
        energy->room_death->SetActive(false);
        energy->telephone = world.create("telephone", night);
        energy->game = world.create("game", night);
        energy->totalCanvas = world.create("totalCanvas", night);
        energy->win_UI = world.create("win_UI", night);
        energy->win_UI->SetActive(false);
        energy->tv_controller = cctv;

        eng::GameObject* hands = world.create("RoomControls");
        rc = hands->AddComponent<RoomControls>();
        look = hands->AddComponent<lookTimer>();
        // The names in this list must match the findChild() calls that follow, which look the same
        // four children up again.
        for (const char* name : {"camButton", "pirogButton", "leftButton", "rightButton"}) world.create(name, hands);
        rc->camButton = hands->findChild("camButton");
        rc->pirogButton = hands->findChild("pirogButton");
        rc->leftButton = hands->findChild("leftButton");
        rc->rightButton = hands->findChild("rightButton");
        rc->cameraAnimator = world.create("cameraAnimator", hands)->AddComponent<eng::Animator>();
        // Gives the bare animator the two states that the monitor tests expect to see in
        // currentState().
        rc->cameraAnimator->addState(RoomControls::kOpenTV);
        rc->cameraAnimator->addState(RoomControls::kCloseTV);
        rc->leftDoor = world.create("leftDoor", hands)->AddComponent<eng::Animator>();
        rc->rightDoor = world.create("rightDoor", hands)->AddComponent<eng::Animator>();
        rc->leftLight = world.create("leftLight", hands)->AddComponent<eng::Animator>();
        rc->rightLight = world.create("rightLight", hands)->AddComponent<eng::Animator>();
        rc->cameraAnimator->addParameter(RoomControls::kCamRotate);
        // Both doors use the same parameter name on separate animators, so leftShut() and
        // rightShut() differ only in the animator they ask. The lights work the same way with
        // kLight.
        for (eng::Animator* door : {rc->leftDoor.get(), rc->rightDoor.get()}) door->addParameter(RoomControls::kClose);
        for (eng::Animator* light : {rc->leftLight.get(), rc->rightLight.get()}) light->addParameter(RoomControls::kLight);
        // Shows and hides the four buttons according to camPos, so it has to come after they are
        // assigned.
        rc->chekPos();
        energy->doorScript = rc;

        for (int i = 0; i < 4; ++i) {
            eng::GameObject* o = world.create("device" + std::to_string(i), hands);
            auto* d = o->AddComponent<Horror::DoorManager>();
            d->contrl = rc;
            d->index = i;
            // Each device gets its own clip names, so for i = 2 played("device2_vexo") counts that
            // device alone.
            d->aud_error = source(world, "device" + std::to_string(i) + "_error", o);
            d->aud_pelko = source(world, "device" + std::to_string(i) + "_pelko", o);
            d->aud_vexo = source(world, "device" + std::to_string(i) + "_vexo", o);
            devices.push_back(d);
        }

        eng::GameObject* dying = world.create("deathScream");
        death = dying->AddComponent<deathScream>();
        // Both lists get three entries, so a drawn index from 0 to 2 fits either of them. A test
        // that wants a missing entry shortens a list itself.
        for (int i = 0; i < 3; ++i) {
            screamers.push_back(world.create("screamers" + std::to_string(i), dying));
            screamers.back()->SetActive(false);
            death->screamers.push_back(screamers.back());
            eng::GameObject* street = world.create("screamersStreet" + std::to_string(i), dying);
            street->SetActive(false);
            death->screamersStreet.push_back(street);
        }
        death->death_UI = world.create("death_UI", dying);
        death->death_UI->SetActive(false);
        death->roomCanvas = world.create("roomCanvas", dying);
        death->totalCanvas = energy->totalCanvas;
        death->telephone = energy->telephone;
        death->tv_controller = cctv;
    }

    void frames(long long n) {
        for (long long i = 0; i < n; ++i) world.step(1.0 / 60.0);
    }
    // Rounds up to whole frames: 0.41 s is 24.6 frames and runs 25. The 1e-6 keeps a product that
    // lands a hair above a whole number from costing an extra frame.
    void seconds(double s) { frames(static_cast<long long>(std::ceil(s * 60.0 - 1e-6))); }
    // One frame of any length, for tests that do not want the fixed 1/60 s of frames().
    void step(double dt) { world.step(dt); }

    // This method is const, which makes world const too; the cast gives audio() the non-const
    // World it is called on.
    int played(const std::string& clipName) const { return const_cast<eng::World&>(world).audio().timesPlayed(clipName); }
    int deaths() { return world.prefs().getInt(pref::kDeathCount, 0); }
    // Reads the animator's parameter and not the doorLeftOpen flag, so a test can check the two
    // against each other.
    bool leftShut() const { return rc->leftDoor->GetBool(RoomControls::kClose); }
    bool rightShut() const { return rc->rightDoor->GetBool(RoomControls::kClose); }
    bool leftLit() const { return rc->leftLight->GetBool(RoomControls::kLight); }
    bool rightLit() const { return rc->rightLight->GetBool(RoomControls::kLight); }
    // The EnergyGG clock and drain only when a test wants them.
    void holdClock() { energy->speed_am = 1e9f; }
    void holdDrain() { energy->speed_power = 1e9f; }
};

} // namespace office_test
