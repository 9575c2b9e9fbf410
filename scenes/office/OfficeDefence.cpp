#include "scenes/office/OfficeDefence.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/AI.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/combat/PelkoKTSpawn2.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/deathScream.h"
#include "scenes/kit/FirstPersonRig.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Rects.h"
#include "scenes/kit/Sounds.h"
#include "scenes/kit/Weapons.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/office/DefenceBoard.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeHud.h"
#include "scenes/office/OfficeRoom.h"
#include "scenes/office/OfficeYard.h"
#include "scenes/office/ProwlerFall.h"
#include "scenes/office/YardAir.h"
#include "scenes/office/YardProwler.h"
#include "scenes/office/YardScreamer.h"

namespace scenes::office {
namespace {

namespace pal = look::palette;
using eng::Color;
using eng::GameObject;
using eng::Vec2;

// ---- the attack's editor values
// Long enough to finish a kitchen action, see to the box and the window and wait for the
// Vorlan to be seen far; at 20 s a careful guard mostly went out blind and did not come back.
constexpr float kTimerWaiting = 40.0f;
// One prowler every 0.7 s: at 8 m/s each crosses the yard in some five seconds, so the guard
// faces a stream of them, and the night's twelve to twenty are down in some 15 s, well within
// the window intruder's round (35 to 45 s once he has been sent away) and the Vorlan's walk.
constexpr float kSpawnEvery = 0.7f;
constexpr bool kAutoSpeed = true;
constexpr float kProwlerRadius = 0.4f;
constexpr float kProwlerAcceleration = 30.0f;
constexpr float kProwlerTurn = 540.0f;  // degrees a second: he faces where he runs
constexpr eng::Vec3 kTrigger{0.9f, kProwlerHeight, 0.9f};
constexpr float kSpawnYaw = 180.0f;
constexpr float kLieDownAt = 0.05f;  // seconds into a fall
constexpr int kStreetScreamers = 3;   // as many as the office's own  // the copies come in facing the office

// ---- the screens
constexpr int kDefenceSortingOrder = 12;  // over the monitor (10) and the yard's controls, under the end screens
constexpr int kYardHudSortingOrder = 11;
constexpr float kAlarmVolume = 0.55f;
constexpr const char* kAlarm = "yard_alarm";
constexpr Color kWarningFace{0.28f, 0.02f, 0.02f, 0.93f};
constexpr Color kWarningEdge{0.95f, 0.18f, 0.08f, 1};
constexpr Color kWarningInk{1.0f, 0.9f, 0.8f, 1};
constexpr Color kBarBack{0.08f, 0.0f, 0.0f, 0.9f};
constexpr Color kBar{1.0f, 0.55f, 0.1f, 1};
constexpr Color kTallyBox{0.05f, 0.05f, 0.06f, 0.7f};
constexpr Color kClearedFace{0.05f, 0.2f, 0.08f, 0.92f};
// Low over the desk, clear of the music box's control at the top and of the window where the
// intruder knocks, above the monitor's button.
constexpr Vec2 kWarningSize{1240, 290};
constexpr float kWarningY = 430;  // from the bottom
constexpr Vec2 kStartSize{520, 120};
constexpr float kStartY = 205;
constexpr Vec2 kExitSize{720, 140};
constexpr float kExitY = -330;  // from the top, in the yard's sky

// The outdoor air: moonlight and a thin blue fog towards the far fence.
const look::Atmosphere kYardAir{{0.24f, 0.25f, 0.32f, 1}, true, {0.05f, 0.06f, 0.1f, 1}, 22.0f, 80.0f};

kit::ButtonStyle bigButton(Color face, int fontSize) {
    kit::ButtonStyle s = look::edgedButton(fontSize);
    s.face = face;
    s.edge = kWarningEdge;
    s.ink = kWarningInk;
    return s;
}

GameObject* buildProwler(eng::World& world, GameObject* templates, const NightManagers& night, GameObject* streetScreamer) {
    GameObject* prowler = buildProwlerFigure(world, templates, "pelko");
    auto* trigger = prowler->AddComponent<eng::BoxCollider>();
    trigger->isTrigger = true;
    trigger->size = kTrigger;
    trigger->center = {0, kProwlerHeight / 2, 0};
    auto* nav = prowler->AddComponent<eng::NavMeshAgent>();
    nav->radius = kProwlerRadius;
    nav->height = kProwlerHeight;
    nav->acceleration = kProwlerAcceleration;
    nav->angularSpeed = kProwlerTurn;
    auto* ai = prowler->AddComponent<AI>();
    ai->autoSpeed = kAutoSpeed;
    eng::Animator* anim = addProwlerAnimator(prowler, AI::kDeath);
    ai->anim = anim;
    auto* fall = prowler->AddComponent<ProwlerFall>();
    for (int i = 1; i <= kProwlerDeaths; ++i) {
        eng::EventList down;
        down.add(fall, &ProwlerFall::outOfTheWay);
        anim->addEvent("death" + std::to_string(i), kLieDownAt, std::move(down));
    }
    ai->screamer = streetScreamer;
    ai->deathUI = night.dying->death_UI;
    prowler->SetActive(false);
    return prowler;
}

struct Screens {
    GameObject* predupr;
    GameObject* buttonStart;
    GameObject* buttonExit;
    eng::Image* timeLeft;
};

Screens buildScreens(eng::World& world, GameObject* totalCanvas, DefensePelkoManag* defence) {
    // A canvas of its own inside the overlay: drawn over the monitor, gone with the overlay at
    // a death or a win.
    GameObject* canvas = world.create("defenceCanvas", totalCanvas);
    canvas->AddComponent<eng::Canvas>()->sortingOrder = kDefenceSortingOrder;
    kit::fill(canvas);

    Screens s{};
    s.predupr = kit::panel(world, canvas, "predupr", {{0.5f, 0}, {0, kWarningY}, kWarningSize}, kWarningEdge);
    GameObject* face = kit::panel(world, s.predupr, "face", {kit::kCentre, {0, 0}, kWarningSize - Vec2{12, 12}}, kWarningFace);
    kit::text(world, face, "title", kit::tr("defence.warning"), {{0.5f, 1}, {0, -85}, {1180, 140}}, 50, kWarningInk);
    kit::text(world, face, "hint", kit::tr("defence.hint"), {{0.5f, 0}, {0, 85}, {1180, 50}}, 36, pal::kText);
    kit::panel(world, face, "timeBack", {{0.5f, 0}, {0, 30}, {1000, 22}}, kBarBack);
    s.timeLeft = kit::panel(world, face, "timeLeft", {{0.5f, 0}, {0, 30}, {1000, 22}}, kBar)->GetComponent<eng::Image>();
    s.timeLeft->type = eng::ImageType::Filled;
    s.timeLeft->fillMethod = eng::FillMethod::Horizontal;
    eng::AudioSource* alarm = kit::speaker(world, s.predupr, "alarm", kAlarm);
    alarm->loop = true;
    alarm->playOnAwake = true;
    alarm->volume = kAlarmVolume;
    s.predupr->SetActive(false);

    kit::ButtonParts start = kit::button(world, canvas, "buttonStart", kit::tr("defence.start"),
                                         {{0.5f, 0}, {0, kStartY}, kStartSize}, bigButton({0.45f, 0.05f, 0.03f, 0.95f}, 60));
    start->onClick.add(defence, &DefensePelkoManag::startShoot);
    s.buttonStart = start->gameObject();
    s.buttonStart->SetActive(false);

    kit::ButtonParts exit = kit::button(world, canvas, "buttonExit", kit::tr("defence.exit"),
                                        {{0.5f, 1}, {0, kExitY}, kExitSize}, bigButton(kClearedFace, 56));
    exit->onClick.add(defence, &DefensePelkoManag::exitShoot);
    kit::text(world, exit->gameObject(), "cleared", kit::tr("defence.cleared"), {{0.5f, 1}, {0, 50}, {900, 70}}, 44, pal::kText);
    s.buttonExit = exit->gameObject();
    s.buttonExit->SetActive(false);
    return s;
}

// The yard's own readings on the first-person controls: the prowlers down and the pies left.
void buildTally(eng::World& world, GameObject* hud, DefenceBoard* board) {
    GameObject* box = kit::panel(world, hud, "tally", {{0, 1}, {250, -80}, {420, 130}}, kTallyBox);
    kit::text(world, box, "prowlersCaption", kit::tr("defence.prowlers"), {{0, 1}, {150, -35}, {280, 50}}, 32, pal::kTextDim);
    board->kills = kit::text(world, box, "kills", kit::asIs("0 / 0"), {{0, 0}, {150, 40}, {280, 60}}, 44, pal::kText);
    kit::text(world, box, "piesCaption", kit::tr("defence.pies"), {{1, 1}, {-70, -35}, {140, 50}}, 32, pal::kTextDim);
    board->pies = kit::text(world, box, "pies", kit::asIs("0"), {{1, 0}, {-70, 40}, {140, 60}}, 44, pal::kText);
    kit::text(world, hud, "aimHint", kit::tr("defence.aim"), {{0.5f, 1}, {0, -60}, {1100, 60}}, 34, pal::kText);
}

} // namespace

void buildDefence(eng::World& world, const NightManagers& night, const OfficeRoom& room, const OfficeHud& hud, CCTV* monitor,
                  Pirozhok* kitchen) {
    GameObject* managerObject = world.create("DefensePelkoManag");
    managerObject->transform.localRotation = eng::Quat::euler(0, kSpawnYaw, 0);
    auto* defence = managerObject->AddComponent<DefensePelkoManag>();
    auto* board = managerObject->AddComponent<DefenceBoard>();
    board->defence = defence;
    board->kitchen = kitchen;

    const OfficeYard yard = buildYard(world);

    // ---- the guard out in the yard, hidden until he goes
    kit::FirstPersonRigSpec spec;
    spec.position = yard.startPosition.front()->transform.position();
    spec.fireButton = true;
    spec.lookStick = true;
    // Over the monitor's canvas, whose catcher of taps stays on when he goes out with it up.
    spec.hudSortingOrder = kYardHudSortingOrder;
    GameObject* outside = world.create("playerOutside");
    kit::FirstPersonRig rig = kit::buildFirstPersonRig(world, outside, "playerController", spec);
    rig.body->tag = AI::kPlayerTag;  // what the prowlers chase and bite
    rig.camera->GetComponent<eng::Camera>()->depth = 5;  // over the office's view, which stays on behind a raised monitor
    kit::buildOfficeWeapon(world, {rig.body, rig.recoil, rig.weaponMount, rig.fireButton});
    buildTally(world, rig.hud, board);
    auto* air = rig.body->AddComponent<YardAir>();
    air->air = kYardAir;
    air->along.emplace_back(rig.hud);
    rig.hud->SetActive(false);
    rig.body->SetActive(false);
    defence->playerController = rig.body;
    night.dying->cameras_Room.emplace_back(rig.hud);
    // The launcher goes with the controls, or it would hang over his own screamer.
    night.dying->cameras_Room.emplace_back(rig.weaponMount);
    // A death out here comes at him out here: the street screamers hang from his own view.
    for (auto& office : night.dying->screamersStreet) world.Destroy(office);
    night.dying->screamersStreet.clear();
    for (int i = 0; i < kStreetScreamers; ++i)
        night.dying->screamersStreet.emplace_back(buildYardScreamer(world, rig.camera, "screamersStreet" + std::to_string(i), i));

    // ---- the prowlers and their spawner
    GameObject* templates = world.create("yardTemplates", yard.root);
    templates->SetActive(false);
    GameObject* prowler = buildProwler(world, templates, night, night.dying->screamersStreet.front());
    GameObject* spawner = world.create("spawner", templates);
    auto* spawn = spawner->AddComponent<PelkoKTSpawn2>();
    spawn->pelko = prowler;
    spawn->timer = kSpawnEvery;
    defence->spawner = spawner;
    defence->spawnerPoint = yard.spawnerPoint;
    for (GameObject* m : yard.startPosition) defence->startPosition.emplace_back(m);

    // ---- the office it leaves
    defence->GameCanvas = monitor->gameCanvas.get();
    defence->roomCamera = room.roomCamera->gameObject();
    defence->roomCanvas = hud.roomCanvas;
    defence->noCanvasUi.emplace_back(hud.hud->AddComponent<eng::CanvasGroup>());

    // ---- the warning and the way back
    const Screens screens = buildScreens(world, hud.totalCanvas, defence);
    defence->predupr = screens.predupr;
    defence->buttonStart = screens.buttonStart;
    defence->buttonExit = screens.buttonExit;
    defence->timerWaiting = kTimerWaiting;
    board->timeLeft = screens.timeLeft;
}

} // namespace scenes::office
