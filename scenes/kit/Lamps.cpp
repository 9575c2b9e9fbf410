/*
 * Assembles a lamp post from a pole, an arm, a glowing head and a light, all children of one post
 * object, so turning the post by its yaw swings the arm and light around the foot.
 */
#include "scenes/kit/Lamps.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"

namespace scenes::kit {
namespace {

constexpr eng::Color kMetal{0.2f, 0.21f, 0.22f, 1};
constexpr float kPoleWidth = 0.14f;

} // namespace

eng::GameObject* lampPost(eng::World& world, eng::GameObject* parent, const std::string& name, eng::Vec3 position,
                          const LampPost& lamp, float yawDegrees) {
    eng::GameObject* post = world.create(name, parent);
    post->transform.localPosition = position;
    post->transform.localRotation = eng::Quat::euler(0.0f, yawDegrees, 0.0f);
    mesh(world, post, "pole", eng::Primitive::Cylinder, {0.0f, lamp.height / 2, 0.0f},
         {kPoleWidth, lamp.height / 2, kPoleWidth}, matte(kMetal));
    // Centred at half its reach, so a 0.9 arm runs from the pole's axis to the head's centre.
    box(world, post, "arm", {lamp.reach / 2, lamp.height, 0.0f}, {lamp.reach, 0.08f, 0.08f}, kMetal);
    mesh(world, post, "head", eng::Primitive::Box, {lamp.reach, lamp.height - 0.08f, 0.0f}, {0.7f, 0.14f, 0.34f},
         glowing(lamp.glow, lamp.glow));
    // Hangs below the head: at height 4.5 the light is at 4.1 and the head's underside at 4.35.
    light(world, post, "light", {lamp.reach, lamp.height - 0.4f, 0.0f}, lamp.glow, lamp.intensity, lamp.range);
    return post;
}

} // namespace scenes::kit
