#include "scenes/firstnight/FirstNightAreas.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "scenes/kit/Cameras.h"

namespace scenes::firstnight {
namespace {

// ---- scene values
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.8f;
constexpr float kFieldOfView = 65.0f;
constexpr eng::Color kNightSky{0.015f, 0.02f, 0.04f, 1};

}  // namespace

eng::Camera* buildWalker(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* body = world.create("Player", parent);
    body->tag = "Player";
    body->transform.localPosition = {0.0f, kBodyHeight / 2 + 0.02f, kSpawnZ};
    auto* capsule = body->AddComponent<eng::CharacterController>();
    capsule->radius = kBodyRadius;
    capsule->height = kBodyHeight;
    eng::Camera* view = kit::camera(world, body, "PlayerCamera", {0.0f, kEyeHeight - kBodyHeight / 2, 0.0f}, kFieldOfView, 0,
                                    kNightSky);
    view->gameObject()->tag = "MainCamera";
    view->gameObject()->AddComponent<eng::AudioListener>();
    return view;
}

}  // namespace scenes::firstnight
