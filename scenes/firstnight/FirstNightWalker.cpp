#include "scenes/firstnight/FirstNightAreas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/FirstPersonRig.h"
#include "scenes/kit/Labels.h"
#include "scenes/look/Palette.h"

namespace scenes::firstnight {
namespace {

// ---- scene values: the goal's line across the top, clear of the settings control
constexpr kit::Place kGoalAt{{0.5f, 1.0f}, {0.0f, -60.0f}, {1100.0f, 70.0f}};
constexpr int kGoalFont = 38;

} // namespace

// Facing the building across the road, hands free: nothing to fire on the way in.
eng::Camera* buildWalker(eng::World& world, eng::GameObject* parent) {
    kit::FirstPersonRigSpec spec;
    spec.position = {0.0f, 0.0f, kSpawnZ};
    spec.eyeHeight = kEyeHeight;
    const kit::FirstPersonRig rig = kit::buildFirstPersonRig(world, parent, "Player", spec);
    // A new guard has not seen the office yet: the one line says where the night begins.
    kit::text(world, rig.hud, "goal", kit::tr("firstnight.goal"), kGoalAt, kGoalFont, look::palette::kTextDim);
    return rig.camera->GetComponent<eng::Camera>();
}

} // namespace scenes::firstnight
