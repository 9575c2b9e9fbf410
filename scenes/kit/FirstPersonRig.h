#pragma once
// The first-person body every walking scene shares: capsule, look pivot, camera, HUD
// controls anchored to the screen's edges and the in-scene settings panel.
#include <string>

#include "engine/core/Math.h"
#include "scenes/kit/Layers.h"

namespace eng {
class GameObject;
class World;
} // namespace eng

namespace scenes::kit {

struct FirstPersonRigSpec {
    eng::Vec3 position;
    float yawDegrees = 0;
    float eyeHeight = 1.6f;
    bool fireButton = false;
    bool lookStick = false;  // an aiming joystick by the fire button, turning the view while held
    int hudSortingOrder = 5;
};

struct FirstPersonRig {
    eng::GameObject* body = nullptr;        // tag "Player": capsule, CharacterController, FirstPersonController, Stamina, footstep source
    eng::GameObject* pivot = nullptr;       // camera pivot, pitched (CameraTarget) by the controller every look
    eng::GameObject* recoil = nullptr;      // child of the pivot that the recoil turns, so a kick survives looking
    eng::GameObject* camera = nullptr;      // tag "MainCamera", audio listener; head bob animator on its own parent "headBob"
    eng::GameObject* weaponMount = nullptr; // child of the recoil, lower right of the view, where a weapon model goes
    eng::GameObject* hud = nullptr;         // canvas: move stick, look field, run button with stamina gauge, jump; fire button when asked
    eng::GameObject* fireButton = nullptr;  // null unless spec.fireButton; the weapon builder binds its press/release
    eng::GameObject* lookStick = nullptr;   // null unless spec.lookStick; its knob is "lookKnob"
    eng::GameObject* settingsPanel = nullptr; // in-scene settings: sensitivity slider, quality buttons; opened by a small gear button
};

FirstPersonRig buildFirstPersonRig(eng::World& world, eng::GameObject* parent, const std::string& name,
                                   const FirstPersonRigSpec& spec);

} // namespace scenes::kit
