/*
 * Builds a side room off the corridor, sets a tray of pies on its counter and lays a trigger zone
 * across the guard's way past it. The room hangs under the level root, the tray and its pies under
 * props, the trigger under zones. The same pie objects are listed twice, in the tray's
 * podnosInstance and in the zone's podbor, so the pies must exist before the zone is wired. The
 * pickup sound waits on an inactive object that the zone's otcr holds.
 */
#include "scenes/firstnight/FirstNightAreas.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/ambient/otcr.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/PodnosInstanceTrig.h"
#include "game/kitchen/podbor.h"
#include "game/kitchen/podnosInstance.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/Palette.h"

namespace scenes::firstnight {
namespace {

using eng::Color;
using eng::Primitive;
using eng::Vec3;

// ---- scene values
constexpr float kNookHalfDepth = 4.0f;  // along the corridor, either side of the tray
constexpr float kNookBack = -5.0f;      // x of the nook's back wall
constexpr float kNookHeight = kCorridorHeight;
constexpr Vec3 kTrayAt{-1.75f, 0.95f, kTrayZ};   // on the counter's corridor end, within reach
constexpr int kTrayPies = Pirozhok::kBatchSize;  // the day shift left a full batch
constexpr float kPieSpacing = 0.16f;
constexpr float kZoneDepth = 1.6f;
constexpr float kLampIntensity = 1.2f;
constexpr float kPickupVolume = 0.8f;
constexpr Color kWall{0.26f, 0.26f, 0.22f, 1};  // the canteen's camera shows the same yellowed grey
constexpr Color kTiles{0.18f, 0.18f, 0.17f, 1};
constexpr Color kCounter{0.3f, 0.3f, 0.32f, 1};
constexpr Color kWhiteGoods{0.6f, 0.6f, 0.58f, 1};
constexpr Color kTray{0.45f, 0.45f, 0.47f, 1};
constexpr Color kPie{0.78f, 0.5f, 0.22f, 1};
constexpr Color kPieGlow{0.16f, 0.09f, 0.03f, 1};  // a warm sheen so the pies read in the dim nook

// The room spans x from -5 to -1.4, the corridor's edge, so midX is -3.2 and width 3.6; in z it
// runs 4 m either side of the tray, 78 to 86. It gets a back wall and two end walls but none at x
// -1.4, which leaves it open to the corridor.
void nook(eng::World& w, eng::GameObject* level) {
    eng::GameObject* k = w.create("kitchenNook", level);
    const float midX = (kNookBack - kCorridorHalfWidth) / 2;
    const float width = -kCorridorHalfWidth - kNookBack;
    kit::box(w, k, "floor", {midX, -kFloorThickness / 2, kTrayZ}, {width, kFloorThickness, 2 * kNookHalfDepth}, kTiles);
    kit::box(w, k, "ceiling", {midX, kNookHeight + 0.05f, kTrayZ}, {width, 0.1f, 2 * kNookHalfDepth}, kWall);
    kit::box(w, k, "wallBack", {kNookBack, kNookHeight / 2, kTrayZ}, {kWallThickness, kNookHeight, 2 * kNookHalfDepth},
             kWall);
    for (int side = -1; side <= 1; side += 2)
        kit::box(w, k, side < 0 ? "wallNear" : "wallFar",
                 {midX, kNookHeight / 2, kTrayZ + static_cast<float>(side) * kNookHalfDepth},
                 {width, kNookHeight, kWallThickness}, kWall);
    // Reaches from x -4.4 to -1.6 with its top at 0.9; kTrayAt is set by hand to rest on this
    // corridor end, so move the two together.
    kit::box(w, k, "counter", {-3.0f, 0.45f, kTrayZ}, {2.8f, 0.9f, 0.7f}, kCounter);
    kit::box(w, k, "counterBack", {kNookBack + 0.4f, 0.45f, kTrayZ}, {0.7f, 0.9f, 6.0f}, kCounter);
    kit::box(w, k, "fridge", {kNookBack + 0.45f, 0.95f, kTrayZ + 3.3f}, {0.8f, 1.9f, 0.8f}, kWhiteGoods);
    kit::box(w, k, "oven", {kNookBack + 0.4f, 1.15f, kTrayZ - 1.2f}, {0.6f, 0.4f, 0.8f}, kWhiteGoods);
    // Its centre lies 0.72 from the back wall while the oven's front face is at 0.70, which keeps
    // the pane in front of the oven instead of buried in it.
    kit::mesh(w, k, "ovenWindow", Primitive::Box, {kNookBack + 0.72f, 1.15f, kTrayZ - 1.2f}, {0.02f, 0.25f, 0.5f},
              kit::glowing({0.1f, 0.06f, 0.03f, 1}, {0.35f, 0.12f, 0.03f, 1}));
    kit::mesh(w, k, "kettle", Primitive::Cylinder, {kNookBack + 0.4f, 1.05f, kTrayZ + 1.2f}, {0.22f, 0.14f, 0.22f},
              kit::matte({0.5f, 0.5f, 0.52f, 1}));
    kit::light(w, k, "lamp", {-3.2f, kNookHeight - 0.3f, kTrayZ}, look::palette::kLampWarm, kLampIntensity, 7.0f);
}

} // namespace

// The tray keeps its pies until the guard walks past: he takes them with him, and the tray,
// asked again, shows the kitchen's batch, which is empty.
void buildKitchenTray(eng::World& world, const FirstNightRoots& roots) {
    nook(world, roots.level);

    eng::GameObject* keeper = world.create("kitchen", roots.props);
    keeper->AddComponent<Pirozhok>();
    eng::GameObject* tray = world.create("podnos", roots.props);
    tray->transform.localPosition = kTrayAt;
    kit::box(world, tray, "tray", {0.0f, 0.0f, 0.0f}, {0.5f, 0.03f, 0.7f}, kTray);
    auto* shows = tray->AddComponent<podnosInstance>();
    for (int i = 0; i < kTrayPies; ++i) {
        // Three pies to a row: i % 3 picks the column and i / 3 the row. Pie 4 gets column 1 and
        // row 1, so x 0 and z -0.08. Subtracting 1.5 centres four rows on the tray; another row
        // count would sit off centre.
        const Vec3 at{(static_cast<float>(i % 3) - 1.0f) * kPieSpacing, 0.045f,
                      (static_cast<float>(i / 3) - 1.5f) * kPieSpacing};
        eng::GameObject* pie = kit::mesh(world, tray, "pirogi" + std::to_string(i), Primitive::Sphere, at,
                                         {0.13f, 0.06f, 0.1f}, kit::glowing(kPie, kPieGlow));
        shows->pirogi.push_back(pie);
    }

    eng::AudioSource* pickup = kit::speaker(world, roots.props, "trayPickup", "pickup");
    pickup->playOnAwake = true;
    pickup->volume = kPickupVolume;
    // playOnAwake is set, so the object has to be inactive until the pickup, or the sound would
    // start with the scene.
    pickup->gameObject()->SetActive(false);

    // Covers z 81.2 to 82.8 over the corridor's full width, so the guard triggers it by walking
    // past and need not enter the nook.
    eng::GameObject* zone = zoneAcross(world, roots.zones, "trayZone", kTrayZ, kZoneDepth, kCorridorHalfWidth);
    auto* takes = zone->AddComponent<podbor>();
    for (auto& pie : shows->pirogi) takes->obj.push_back(pie);
    zone->AddComponent<PodnosInstanceTrig>();
    zone->AddComponent<otcr>()->obj = {pickup->gameObject()};
}

} // namespace scenes::firstnight
