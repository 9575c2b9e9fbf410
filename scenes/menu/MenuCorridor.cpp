/*
 * Places the camera at the start of a corridor made of boxes along z, then adds doors, three
 * ceiling lamps and a standing figure. The middle lamp alone gets an animator, with a stuttering
 * state and a steady one for a component to choose between. Its clips find the lamp's parts by the
 * names given when the lamp is built, so those names must agree.
 */
#include "scenes/menu/MenuCorridor.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Lights.h"
#include "scenes/kit/Meshes.h"
#include "scenes/look/Palette.h"
#include "scenes/look/ReducedScaresLook.h"
#include "scenes/look/VorlanFigure.h"

namespace scenes::menu {
namespace {

namespace pal = look::palette;
using eng::Primitive;

constexpr float kCorridorLength = 22.0f;
constexpr float kVorlanDistance = 7.6f;  // just short of the flickering lamp, against its light
constexpr float kFlickerLap = 7.0f;
constexpr eng::Color kDoorWood{0.16f, 0.12f, 0.09f, 1};
constexpr eng::Color kSkirting{0.08f, 0.08f, 0.08f, 1};

// A lamp that stutters now and then: its light and its glowing panel go out together.
void flicker(eng::GameObject* lamp) {
    // Each change is squeezed between two keys 0.01 s apart, so it reads as a switch and not a
    // fade. The lamp is out from 4.21 to 4.3 and again from 4.43 to 4.9; it starts and ends the
    // lap lit, so the loop joins without a jump.
    std::vector<eng::Keyframe> keys{{0.0f, 1.0f}, {4.2f, 1.0f}, {4.21f, 0.0f}, {4.3f, 0.0f}, {4.31f, 1.0f},
                                    {4.42f, 1.0f}, {4.43f, 0.0f}, {4.9f, 0.0f}, {4.91f, 1.0f}, {kFlickerLap, 1.0f}};
    eng::Animator* anim = kit::playing(
        lamp, kit::clip("Flicker", kFlickerLap,
                        {{"light", eng::AnimProperty::Active, keys}, {"panel", eng::AnimProperty::Active, keys}}, true));
    // Reduced scares keeps it steadily lit.
    const std::vector<eng::Keyframe> lit{{0.0f, 1.0f}, {kFlickerLap, 1.0f}};
    anim->addState("Steady", kit::clip("Steady", kFlickerLap,
                                       {{"light", eng::AnimProperty::Active, lit}, {"panel", eng::AnimProperty::Active, lit}}, true));
    // The states are chosen by name, so these strings must stay the same as those given to the
    // clips and to addState above.
    auto* calm = lamp->AddComponent<look::ReducedScaresLook>();
    calm->animator = anim;
    calm->fullState = "Flicker";
    calm->calmState = "Steady";
}

// The panel and the light hang under one parent, so its z moves both. The panel sits just below
// the ceiling's underside at 2.8, and the light 0.2 lower still.
eng::GameObject* ceilingLamp(eng::World& world, eng::GameObject* parent, const std::string& name, float z, float intensity) {
    eng::GameObject* lamp = world.create(name, parent);
    lamp->transform.localPosition = {0.0f, 2.75f, z};
    kit::mesh(world, lamp, "panel", Primitive::Box, {0, 0, 0}, {0.5f, 0.04f, 1.0f}, kit::glowing(pal::kLampCold, {0.6f, 0.65f, 0.7f, 1}));
    kit::light(world, lamp, "light", {0.0f, -0.2f, 0.0f}, pal::kLampCold, intensity, 5.0f);
    return lamp;
}

} // namespace

void buildCorridor(eng::World& world, eng::Camera* camera) {
    camera->transform().localPosition = {0.25f, 1.55f, 0.0f};
    camera->transform().localRotation = eng::Quat::euler(-3.0f, -2.0f, 0.0f);
    camera->fieldOfView = 58.0f;

    eng::GameObject* corridor = world.create("corridor");
    // Boxes are placed by their centre, so a length of 22 centred at 11 runs from z 0, where the
    // camera stands, to the end wall.
    const float mid = kCorridorLength * 0.5f;
    kit::box(world, corridor, "floor", {0, -0.05f, mid}, {3.0f, 0.1f, kCorridorLength}, pal::kFloor);
    kit::box(world, corridor, "ceiling", {0, 2.85f, mid}, {3.0f, 0.1f, kCorridorLength}, pal::kConcrete);
    kit::box(world, corridor, "wallLeft", {-1.5f, 1.4f, mid}, {0.1f, 2.9f, kCorridorLength}, pal::kConcrete);
    kit::box(world, corridor, "wallRight", {1.5f, 1.4f, mid}, {0.1f, 2.9f, kCorridorLength}, pal::kConcrete);
    kit::box(world, corridor, "endWall", {0, 1.4f, kCorridorLength}, {3.0f, 2.9f, 0.1f}, pal::kConcrete);
    // Office doors down both sides, and a skirting stripe to give the walls depth.
    for (int i = 0; i < 4; ++i) {
        const float z = 3.5f + 4.5f * static_cast<float>(i);
        // Even doors go left and odd ones right: z 3.5 left, 8 right, 12.5 left, 17 right.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        kit::box(world, corridor, "door" + std::to_string(i), {side * 1.44f, 1.05f, z}, {0.04f, 2.1f, 0.95f}, kDoorWood);
    }
    kit::box(world, corridor, "skirtingLeft", {-1.44f, 0.08f, mid}, {0.03f, 0.16f, kCorridorLength}, kSkirting);
    kit::box(world, corridor, "skirtingRight", {1.44f, 0.08f, mid}, {0.03f, 0.16f, kCorridorLength}, kSkirting);

    ceilingLamp(world, corridor, "lampNear", 2.5f, 1.2f);
    flicker(ceilingLamp(world, corridor, "lampMiddle", 9.0f, 1.6f));
    ceilingLamp(world, corridor, "lampFar", 16.0f, 1.0f);

    look::VorlanLook vorlan;
    vorlan.eyeLight = true;
    eng::GameObject* figure = look::buildVorlanFigure(world, corridor, "menuVorlan", vorlan);
    figure->transform.localPosition = {0.35f, 0.0f, kVorlanDistance};
    // A half turn and 8 degrees more, so the figure doesn't stand quite square to the corridor.
    figure->transform.localRotation = eng::Quat::euler(0.0f, 188.0f, 0.0f);
}

} // namespace scenes::menu
