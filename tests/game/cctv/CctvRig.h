/*
 * Assembles a camera desk in a bare world and wires by hand the references that CCTV, CameraView,
 * EnergyGG and deathScream work with. The constructor creates the objects but steps no frame, so a
 * test can still change fields before the components start. From then on time moves through
 * frames() or seconds(), and the small query methods reduce the state of the rooms to one value to
 * compare. Rooms, monitor buttons and the monitor's camera list share one order, so a single index
 * addresses the same room in each.
 */
#pragma once
// A desk with N camera rooms, the power and death managers beside it, and nothing else:
// enough to drive the monitor and the Vorlan frame by frame.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"
#include "tests/support/TestClip.h"
#include "tests/support/TestSeed.h"

namespace cctv_test {

using testing_support::clip;

// Shortcuts to one room's parts. The objects belong to the world, so the pointers hold just as
// long as it and they exist.
struct Room {
    CameraView* view = nullptr;
    // The same object as the view's vorlanObject, kept here so a test can check it without going
    // through the view.
    eng::GameObject* figure = nullptr;
    // The markers in the order of the view's enemyTransforms, so a queued draw of 1 means
    // poses[1].
    std::vector<eng::GameObject*> poses;
};

class Rig {
public:
    // Owns everything the pointers below refer to.
    eng::World world;
    EnergyGG* energy = nullptr;
    // The sound played when the monitor is raised without power.
    eng::AudioSource* refusal = nullptr;
    deathScream* death = nullptr;
    // These two lists repeat the ones held by death, in the same order.
    std::vector<eng::GameObject*> screamers;
    std::vector<eng::GameObject*> streetScreamers;
    CCTV* cctv = nullptr;
    std::vector<Room> rooms;
    // The office's own view and ear. Both are off while the monitor is up and come back when it is
    // lowered.
    eng::Camera* roomCamera = nullptr;
    eng::AudioListener* officeEar = nullptr;
    // Active while the monitor is down; gameCanvas takes its place while it is up.
    eng::GameObject* roomCanvas = nullptr;
    eng::GameObject* gameCanvas = nullptr;
    eng::GameObject* noise = nullptr;
    eng::AudioSource* monitorSound = nullptr;
    eng::AudioSource* phone = nullptr;
    eng::GameObject* tutor = nullptr;
    eng::Text* dayLabel = nullptr;
    std::vector<eng::GameObject*> doors;

    // Nothing runs until the first frame: set prefs and fields before stepping.
    explicit Rig(int roomCount = 8) {
        eng::Log::setEcho(false);
        // The log is shared by the whole process, so lines from an earlier test could otherwise
        // satisfy a check in this one.
        eng::Log::clear();
        // Seeded before any component exists, so draws that a test does not queue still follow
        // from the seed.
        world.random().seed(testing_support::testSeed());

        eng::GameObject* power = world.create("EnergyGG");
        energy = power->AddComponent<EnergyGG>();
        energy->setEnabled(false);  // no clock and no drain: the power is what a test says
        refusal = world.create("aud_error", power)->AddComponent<eng::AudioSource>();
        refusal->clip = clip("refusal");
        energy->aud_error = refusal;

        eng::GameObject* dying = world.create("deathScream");
        death = dying->AddComponent<deathScream>();
        for (int i = 0; i < 2; ++i) {
            screamers.push_back(world.create("screamers" + std::to_string(i), dying));
            screamers.back()->SetActive(false);
            death->screamers.push_back(screamers.back());
            streetScreamers.push_back(world.create("screamersStreet" + std::to_string(i), dying));
            streetScreamers.back()->SetActive(false);
            death->screamersStreet.push_back(streetScreamers.back());
        }
        death->death_UI = world.create("death_UI", dying);
        death->death_UI->SetActive(false);

        eng::GameObject* office = world.create("office");
        roomCamera = world.create("roomCamera", office)->AddComponent<eng::Camera>();
        officeEar = roomCamera->gameObject()->AddComponent<eng::AudioListener>();
        roomCanvas = world.create("roomCanvas", office);

        eng::GameObject* desk = world.create("CCTV");
        cctv = desk->AddComponent<CCTV>();
        // The desk starts with the monitor down, which fits the inactive gameCanvas and the active
        // roomCanvas.
        cctv->tv_bool = false;
        cctv->roomCamera = roomCamera;
        cctv->audListener = officeEar;
        cctv->roomCanvas = roomCanvas;
        gameCanvas = world.create("gameCanvas", desk);
        gameCanvas->SetActive(false);
        cctv->gameCanvas = gameCanvas;
        noise = world.create("noiseObject", desk);
        noise->SetActive(false);
        cctv->noiseObject = noise;
        monitorSound = world.create("audioSource", desk)->AddComponent<eng::AudioSource>();
        cctv->audioSource = monitorSound;
        cctv->openClip = clip("open");
        cctv->closeClip = clip("close");
        cctv->toggleClip = clip("toggle");
        phone = world.create("telehp_aud", desk)->AddComponent<eng::AudioSource>();
        cctv->telehp_aud = phone;
        // Clip names count from 1 while the list counts from 0: telephone1 is at index 0.
        for (int n = 1; n <= 5; ++n) cctv->telephoneSound.push_back(clip("telephone" + std::to_string(n)));
        dayLabel = world.create("txt_day", desk)->AddComponent<eng::Text>();
        cctv->txt_day = dayLabel;
        tutor = world.create("tutorButton", desk);
        cctv->tutorButton = tutor;
        for (int d = 0; d < 2; ++d) {
            doors.push_back(world.create("vorlanAtDoors" + std::to_string(d), desk));
            doors.back()->SetActive(false);
            cctv->vorlanAtDoors.push_back(doors.back());
        }
        // Far beyond any test, so the Vorlan only shows when a test says so.
        cctv->idleDoorFrequency = {10.0f, 10.0f};

        for (int i = 0; i < roomCount; ++i) {
            std::string n = std::to_string(i);
            eng::GameObject* o = world.create("cameras" + n);
            Room r;
            r.view = o->AddComponent<CameraView>();
            auto* cam = world.create("camera", o)->AddComponent<eng::Camera>();
            // All room cameras start off, so shownCamera() gives -1 until the monitor has been
            // raised.
            cam->setEnabled(false);
            r.view->camera = cam;
            r.view->audList = world.create("audList", o)->AddComponent<eng::AudioListener>();
            r.view->audS = world.create("audS", o)->AddComponent<eng::AudioSource>();
            r.figure = world.create("vorlanObject", o);
            r.figure->SetActive(false);
            r.view->vorlanObject = r.figure;
            for (int p = 0; p < 2; ++p) {
                eng::GameObject* m = world.create("enemyTransforms" + std::to_string(p), o);
                // Room and pose can both be read from a position: room 3 with pose 1 stands at x =
                // 31, z = 2. The parents stay at the origin, so local and world positions agree.
                m->transform.localPosition = {static_cast<float>(10 * i + p), 0.0f, static_cast<float>(p + 1)};
                r.poses.push_back(m);
                r.view->enemyTransforms.push_back(m);
            }
            // Each clip name holds its room and index, as in room0_2. Six clips are needed to tell
            // the first night, which uses the first four, from later ones.
            for (int c = 0; c < 6; ++c) r.view->clips.push_back(clip("room" + n + "_" + std::to_string(c)));
            auto* button = world.create("ToggleCamera" + n, desk)->AddComponent<eng::Animator>();
            // The animator has no controller asset here, so the flag must be declared before the
            // monitor sets it or a test reads it.
            button->addParameter(CCTV::kCam);
            cctv->buttons.push_back(button);
            cctv->cameras.push_back(r.view);
            // Room is stored by value, so this comes after its fields are filled; later changes to
            // r would not reach the copy.
            rooms.push_back(r);
        }
    }

    // Uses a fixed step of 1/60 s, which makes timings repeatable whatever the speed of the
    // machine.
    void frames(long long n) {
        for (long long i = 0; i < n; ++i) world.step(1.0 / 60.0);
    }
    // Rounds up to whole frames: 1.25 s runs 75 and 0.17 s runs 11. The small subtraction absorbs
    // rounding errors that would otherwise add a frame.
    void seconds(double s) { frames(static_cast<long long>(std::ceil(s * 60.0 - 1e-6))); }

    // The cast is there because audio() is not available on a const world; the call just reads a
    // counter.
    int played(const std::string& clipName) const { return const_cast<eng::World&>(world).audio().timesPlayed(clipName); }
    // The index must lie between 0 and the room count minus one, as it is not checked.
    bool figureShown(int room) const { return rooms[static_cast<std::size_t>(room)].figure->activeSelf(); }
    int figuresShown() const {
        int n = 0;
        for (auto& r : rooms) n += r.figure->activeSelf() ? 1 : 0;
        return n;
    }
    int shownCamera() const {
        int shown = -1;
        // The first enabled camera stores its index. A second one turns the result into -2, and
        // since that is not -1 either, a third leaves it at -2. Comparing with a room number thus
        // also proves that no other room is on.
        for (std::size_t i = 0; i < rooms.size(); ++i)
            if (rooms[i].view->camera->enabled()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;  // -1 none, -2 more than one
    }
};

} // namespace cctv_test
