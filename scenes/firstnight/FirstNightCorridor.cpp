#include "scenes/firstnight/FirstNightAreas.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/ambient/otcr.h"
#include "game/ambient/otrcPodbCam.h"
#include "game/kitchen/podbor.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Cameras.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"
#include "scenes/look/VorlanFigure.h"

namespace scenes::firstnight {
namespace {

using eng::Color;
using eng::Primitive;
using eng::Vec3;

// ---- scene values
constexpr float kLampSpacing = 8.0f;
constexpr float kLampIntensity = 0.55f;
constexpr float kLampRange = 7.0f;
constexpr float kDoorSpacing = 7.0f;  // office doors along both walls
constexpr float kDoorwayHalfWidth = 0.75f;
constexpr float kDoorwayHeight = 2.3f;
constexpr float kZoneDepth = 1.0f;
constexpr float kCutFieldOfView = 75.0f;
constexpr Color kFloor{0.13f, 0.12f, 0.11f, 1};
constexpr Color kCeiling{0.13f, 0.13f, 0.14f, 1};
constexpr Color kDoor{0.22f, 0.16f, 0.11f, 1};
constexpr Color kDoorFrame{0.1f, 0.1f, 0.11f, 1};
constexpr Color kCutClear{0.0f, 0.0f, 0.0f, 1};
// His place: under the corridor's last lamp, a few steps short of its end.
constexpr Vec3 kVorlanSpot{0.0f, 0.0f, kCrossWallZ - 4.5f};
constexpr look::VorlanLook kVorlanLook{2.25f, true, 16.0f};
// A narrow light of his own from above: the corridor's far lamps are past what a frame lights,
// and a near-black figure in the dark would be no glimpse at all. Its reach keeps it among them.
constexpr float kGlimpseLightIntensity = 2.2f;
constexpr float kGlimpseLightReach = 30.0f;
constexpr float kGlimpseLightCone = 38.0f;
constexpr Vec3 kGlimpseLightAt{0.0f, 2.9f, 0.9f};  // his local +z faces the guard
constexpr Vec3 kGlimpseLightAims{0.0f, -1.0f, -0.35f};
// The corridor's camera, high in the corner by its end, looking back down at the guard and
// the empty place below it where he stood.
constexpr Vec3 kCutCameraAt{1.05f, 2.7f, kCrossWallZ - 0.9f};
constexpr Vec3 kCutCameraLooks{-0.15f, -0.38f, -1.0f};
constexpr Color kCameraBody{0.55f, 0.56f, 0.58f, 1};
// Its recording light sits just before the lens, so its picture shows it in a corner, as the
// monitor's do; from the corridor it is the housing's red light.
constexpr Vec3 kRecAt{-0.105f, 0.07f, 0.12f};
constexpr float kRecSize = 0.008f;

// Floor, ceiling and lamps of a corridor between two z; its walls and doors come apart,
// since things open off them.
void stretch(eng::World& w, eng::GameObject* parent, const std::string& name, float from, float to) {
    eng::GameObject* s = w.create(name, parent);
    const float mid = (from + to) / 2;
    const float len = to - from;
    kit::box(w, s, "floor", {0.0f, -kFloorThickness / 2, mid}, {2 * kCorridorHalfWidth, kFloorThickness, len}, kFloor);
    kit::box(w, s, "ceiling", {0.0f, kCorridorHeight + 0.05f, mid}, {2 * kCorridorHalfWidth, 0.1f, len}, kCeiling);
    int n = 0;
    for (float z = from + kLampSpacing / 2; z < to; z += kLampSpacing, ++n) {
        kit::mesh(w, s, "lampFixture" + std::to_string(n), Primitive::Box, {0.0f, kCorridorHeight - 0.03f, z},
                  {0.3f, 0.05f, 1.0f}, kit::glowing(look::palette::kLampCold, {0.35f, 0.38f, 0.42f, 1}));
        kit::light(w, s, "lamp" + std::to_string(n), {0.0f, kCorridorHeight - 0.3f, z}, {0.8f, 0.85f, 1.0f},
                   kLampIntensity, kLampRange);
    }
}

void walls(eng::World& w, eng::GameObject* s, const std::string& name, float x, float from, float to) {
    kit::box(w, s, name, {x, kCorridorHeight / 2, (from + to) / 2}, {kWallThickness, kCorridorHeight, to - from},
             kCorridorWall);
    const float inward = x < 0 ? 0.12f : -0.12f;
    kit::box(w, s, name + "Skirting", {x + inward, 0.08f, (from + to) / 2}, {0.04f, 0.16f, to - from}, kDoorFrame);
}

void doors(eng::World& w, eng::GameObject* s, float from, float to, float side) {
    int n = 0;
    for (float z = from + kDoorSpacing / 2; z < to - 1.0f; z += kDoorSpacing, ++n) {
        const std::string i = std::to_string(n);
        const float x = side * (kCorridorHalfWidth - 0.13f);
        kit::box(w, s, (side < 0 ? "doorLeft" : "doorRight") + i, {x, 1.05f, z}, {0.06f, 2.1f, 0.95f}, kDoor);
        kit::box(w, s, (side < 0 ? "frameLeft" : "frameRight") + i, {x, 2.15f, z}, {0.08f, 0.1f, 1.05f}, kDoorFrame);
        kit::mesh(w, s, (side < 0 ? "handleLeft" : "handleRight") + i, Primitive::Sphere,
                  {x - side * 0.05f, 1.0f, z + 0.35f}, {0.07f, 0.07f, 0.07f}, kit::matte({0.5f, 0.45f, 0.3f, 1}));
    }
}

void firstCorridor(eng::World& w, eng::GameObject* level) {
    eng::GameObject* c = w.create("corridorA", level);
    stretch(w, c, "stretch", kLobbyEnd, kCrossWallZ);
    walls(w, c, "wallLeft", -kCorridorHalfWidth, kLobbyEnd, kCrossWallZ);
    walls(w, c, "wallRight", kCorridorHalfWidth, kLobbyEnd, kCrossWallZ);
    doors(w, c, kLobbyEnd, kCrossWallZ, -1.0f);
    doors(w, c, kLobbyEnd + 3.0f, kCrossWallZ, 1.0f);
    kit::mesh(w, c, "extinguisher", Primitive::Cylinder, {kCorridorHalfWidth - 0.25f, 0.45f, 40.5f},
              {0.22f, 0.35f, 0.22f}, kit::matte({0.55f, 0.05f, 0.04f, 1}));
    // The end wall with its one doorway and the red light over it.
    wallAcross(w, c, "end", kCrossWallZ, {kCorridorHalfWidth, kCorridorHeight, kDoorwayHalfWidth, kDoorwayHeight},
               kCorridorWall);
    kit::mesh(w, c, "exitSign", Primitive::Box, {0.0f, kDoorwayHeight + 0.3f, kCrossWallZ - 0.14f},
              {0.7f, 0.25f, 0.05f}, kit::glowing(look::palette::kEmergency, look::palette::kEmergency));
    kit::light(w, c, "exitLight", {0.0f, kDoorwayHeight + 0.1f, kCrossWallZ - 0.6f}, look::palette::kEmergency, 0.6f,
               5.0f);
}

void secondCorridor(eng::World& w, eng::GameObject* level) {
    eng::GameObject* c = w.create("corridorB", level);
    stretch(w, c, "stretch", kCrossWallZ, kOfficeDoorZ);
    // The left wall opens onto the kitchen nook around the tray.
    constexpr float kNookFrom = kTrayZ - 4.0f;
    constexpr float kNookTo = kTrayZ + 4.0f;
    walls(w, c, "wallLeftNear", -kCorridorHalfWidth, kCrossWallZ, kNookFrom);
    walls(w, c, "wallLeftFar", -kCorridorHalfWidth, kNookTo, kOfficeDoorZ);
    walls(w, c, "wallRight", kCorridorHalfWidth, kCrossWallZ, kOfficeDoorZ);
    doors(w, c, kCrossWallZ, kNookFrom, -1.0f);
    doors(w, c, kNookTo, kOfficeDoorZ - 3.0f, -1.0f);
    doors(w, c, kCrossWallZ + 2.0f, kOfficeDoorZ - 3.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
        kit::box(w, c, "box" + std::to_string(i),
                 {kCorridorHalfWidth - 0.35f, 0.25f + 0.45f * static_cast<float>(i), 97.0f}, {0.45f, 0.45f, 0.55f},
                 {0.36f, 0.27f, 0.17f, 1});
}

// A glimpse at the end of the first corridor: he stands in the doorway as the guard comes in,
// the view cuts to the corridor's camera, and when it comes back he is gone.
void glimpse(eng::World& w, const FirstNightRoots& roots, eng::Camera* view) {
    eng::GameObject* figure = look::buildVorlanFigure(w, roots.props, "vorlanGlimpse", kVorlanLook);
    figure->transform.localPosition = kVorlanSpot;
    figure->transform.localRotation = eng::Quat::euler(0.0f, 180.0f, 0.0f);
    eng::Light* glow = kit::light(w, figure, "glimpseLight", kGlimpseLightAt, look::palette::kLampCold,
                                  kGlimpseLightIntensity, kGlimpseLightReach);
    glow->type = eng::LightType::Spot;
    glow->spotAngle = kGlimpseLightCone;
    glow->gameObject()->transform.localRotation = eng::Quat::lookRotation(kGlimpseLightAims);
    figure->SetActive(false);
    zoneAcross(w, roots.zones, "vorlanReveal", kRevealZone, kZoneDepth, kCorridorHalfWidth)->AddComponent<otcr>()->obj =
        {figure};

    // The camera's housing and its red light, seen from the corridor before the cut.
    eng::GameObject* housing = w.create("corridorCameraHousing", roots.props);
    housing->transform.localPosition = kCutCameraAt;
    housing->transform.localRotation = eng::Quat::lookRotation(kCutCameraLooks);
    kit::box(w, housing, "body", {0.0f, 0.0f, -0.12f}, {0.16f, 0.14f, 0.34f}, kCameraBody);
    eng::Camera* cut = kit::camera(w, housing, "corridorCamera", {0.0f, 0.0f, 0.1f}, kCutFieldOfView, 1, kCutClear);
    kit::mesh(w, cut->gameObject(), "rec", Primitive::Sphere, kRecAt, {kRecSize, kRecSize, kRecSize},
              kit::glowing(look::palette::kEmergency, look::palette::kEmergency));
    cut->setEnabled(false);
    eng::GameObject* cutZone = zoneAcross(w, roots.zones, "cameraCut", kCutZone, kZoneDepth, kCorridorHalfWidth);
    auto* toCamera = cutZone->AddComponent<otrcPodbCam>();
    toCamera->otcrCam = {cut};
    toCamera->podbrCam = {view};
    cutZone->AddComponent<podbor>()->obj = {figure};
    auto* back = zoneAcross(w, roots.zones, "cameraBack", kCutBackZone, kZoneDepth, kCorridorHalfWidth)
                     ->AddComponent<otrcPodbCam>();
    back->otcrCam = {view};
    back->podbrCam = {cut};
}

} // namespace

void buildCorridor(eng::World& world, const FirstNightRoots& roots, eng::Camera* view) {
    firstCorridor(world, roots.level);
    secondCorridor(world, roots.level);
    glimpse(world, roots, view);
}

} // namespace scenes::firstnight
