/*
 * Sets up the smallest scene in which a first-person body can walk, look around and tire. Input
 * takes two ways in: a test writes the move straight into the shared inputs, while the look field
 * feeds the same object from touches. The controller works on the body, and the stamina, when
 * asked for, is tied to that controller and shows itself on the gauge. Nothing moves until frames
 * or walk steps the world.
 */
#pragma once
// A floor, a first-person body standing on it, and the look field and stamina gauge that
// drive it, stepped frame by frame at 60 fps.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PlayerInputs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/FirstPersonController.h"
#include "game/controls/Stamina.h"
#include "game/controls/TouchField.h"
#include "tests/support/TestClip.h"

namespace controls_test {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kBodyLayer = 8;

struct ControlsWorld {
    eng::World w;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* body = nullptr;
    eng::GameObject* pivot = nullptr;
    eng::PlayerInputs* in = nullptr;
    eng::CharacterController* capsule = nullptr;
    FirstPersonController* fpc = nullptr;
    TouchField* field = nullptr;
    Stamina* stamina = nullptr;
    eng::Image* gauge = nullptr;
    eng::AudioSource* steps = nullptr;
    eng::AudioSource* breath = nullptr;

    explicit ControlsWorld(bool withStamina = true) {
        // The log outlives a single world, so it is emptied here and a test counts only its own
        // messages.
        eng::Log::setEcho(false);
        eng::Log::clear();
        w.setScreenSize(1920, 1080);
        eng::GameObject* floor = w.create("floor");
        // The box is 1 thick and centred half a unit down, which puts its top exactly at height 0.
        floor->transform.localPosition = {0, -0.5f, 0};
        floor->AddComponent<eng::BoxCollider>()->size = {400, 1, 400};

        canvas = w.create("canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::RectTransform>()->fill();
        eng::GameObject* look = w.create("touchField", canvas);
        look->AddComponent<eng::RectTransform>()->fill();
        look->AddComponent<eng::Image>()->color = eng::Color::clear();
        field = look->AddComponent<TouchField>();

        body = w.create("body");
        body->layer = kBodyLayer;
        // The capsule's centre is at half its height, so its lower end is at the body's origin and
        // starts 0.02 above the floor instead of inside it.
        body->transform.localPosition = {0, 0.02f, 0};
        in = body->AddComponent<eng::PlayerInputs>();
        field->cont = in;
        capsule = body->AddComponent<eng::CharacterController>();
        capsule->radius = 0.35f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        pivot = w.create("pivot", body);
        pivot->transform.localPosition = {0, 1.6f, 0};
        steps = body->AddComponent<eng::AudioSource>();
        fpc = body->AddComponent<FirstPersonController>();
        fpc->touch_panel = field;
        fpc->CameraTarget = pivot;
        // The body's own layer is taken out, or the ground check could find the capsule itself and
        // report ground in mid-air.
        fpc->GroundLayers = eng::kAllLayers & ~eng::layerBit(kBodyLayer);
        fpc->audioSource = steps;
        fpc->stepsAudio = {testing_support::clip("stepA"), testing_support::clip("stepB")};
        if (withStamina) {
            eng::GameObject* g = w.create("gauge", canvas);
            g->AddComponent<eng::RectTransform>();
            gauge = g->AddComponent<eng::Image>();
            // The gauge is on the same canvas as the look field, so it must let touches through to
            // it.
            gauge->raycastTarget = false;
            stamina = body->AddComponent<Stamina>();
            stamina->timerImage = gauge;
            stamina->controller = fpc;
            stamina->speed_Stamina = 0.05f;
            stamina->reload_speed_Stamina = 0.01f;
            // A second source on the same body, so that breathing and footsteps each have their
            // own.
            breath = body->AddComponent<eng::AudioSource>();
            stamina->aud = breath;
        }
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
    // Walks forward until the capsule is up to walking speed and on the ground.
    void walk(int n = 30) {
        // The move stays set after the frames have run, so the body keeps walking in later ones
        // until the test clears it. The usual 30 frames are half a second.
        in->move = {0, 1};
        frames(n);
    }
    // Both clips are added up because a step may use either one.
    int stepsPlayed() { return w.audio().timesPlayed("stepA") + w.audio().timesPlayed("stepB"); }
};

} // namespace controls_test
