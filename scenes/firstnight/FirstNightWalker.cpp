#include "scenes/firstnight/FirstNightAreas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/FirstPersonRig.h"

namespace scenes::firstnight {

// Facing the building across the road, hands free: nothing to fire on the way in.
eng::Camera* buildWalker(eng::World& world, eng::GameObject* parent) {
    kit::FirstPersonRigSpec spec;
    spec.position = {0.0f, 0.0f, kSpawnZ};
    spec.eyeHeight = kEyeHeight;
    const kit::FirstPersonRig rig = kit::buildFirstPersonRig(world, parent, "Player", spec);
    return rig.camera->GetComponent<eng::Camera>();
}

}  // namespace scenes::firstnight
