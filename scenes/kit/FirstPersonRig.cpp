/*
 * Builds the walking player as one object tree and wires its parts together: a body with its
 * capsule, an eye pivot with the camera below it, a touch HUD and a settings panel. The keyboard,
 * the sticks, the touch field and the on-screen buttons share one PlayerInputs record on the body.
 * The build order matters, because later parts hold references to earlier ones: the HUD comes
 * before the controller, the controller before the stamina, and the settings switch before the
 * panel whose back button calls it.
 */
#include "scenes/kit/FirstPersonRig.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/KeyboardInputs.h"
#include "engine/input/PlayerInputs.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/controls/FirstPersonController.h"
#include "game/controls/MobileDisableAutoSwitchControls.h"
#include "game/controls/Settings.h"
#include "game/controls/Stamina.h"
#include "game/controls/TouchField.h"
#include "game/controls/UIVirtualJoystickLook.h"
#include "game/controls/rotateRunning.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Cameras.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Rects.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/ButtonStyles.h"
#include "scenes/look/Palette.h"
#include "scenes/look/SettingsSwitch.h"

namespace scenes::kit {
namespace {

namespace pal = scenes::look::palette;
using eng::Vec2;
using eng::Vec3;

// Body.
constexpr float kCapsuleRadius = 0.35f;
constexpr float kHeadRoom = 0.2f;  // capsule top above the eyes
constexpr float kStaminaDrain = 0.02f;   // a full gauge lasts 50 ticks, 3.75 s of running
constexpr float kStaminaRefill = 0.01f;  // and refills in 7.5 s
constexpr float kFootstepVolume = 0.8f;
constexpr const char* kWalkClips[] = {"footstep", "step_walk1", "step_walk2"};
constexpr const char* kRunClips[] = {"step_run1", "step_run2"};
constexpr const char* kOutOfBreath = "out_of_breath";

// View.
constexpr float kFieldOfView = 65.0f;
// Local to the recoil object, which sits at the eyes: 0.28 to the right, 0.26 down and 0.45 ahead.
constexpr Vec3 kWeaponMount{0.28f, -0.26f, 0.45f};
constexpr float kBobWalk = 0.035f;  // metres up and down per step
constexpr float kBobRun = 0.06f;

// HUD, canvas units from the screen's corners.
constexpr eng::Color kControl{0.1f, 0.1f, 0.12f, 0.45f};
constexpr eng::Color kKnob{0.85f, 0.83f, 0.8f, 0.55f};
constexpr eng::Color kGaugeBack{0.1f, 0.1f, 0.1f, 0.6f};
constexpr eng::Color kGauge{0.35f, 0.75f, 0.4f, 0.9f};
constexpr Vec2 kStickAt{250, 250};
constexpr float kStickSize = 320;
constexpr float kKnobSize = 130;
constexpr Vec2 kFireAt{-220, 230};
constexpr float kFireSize = 230;
constexpr Vec2 kRunAt{-480, 170};
constexpr Vec2 kJumpAt{-220, 490};
constexpr float kSmallButton = 180;
constexpr Vec2 kGaugeSize{150, 18};
// Up and to the left of Fire, where the right thumb comes to rest between shots, clear of Run
// below it and Jump to its right.
constexpr Vec2 kLookStickAt{-560, 470};
// The size and the place go together. Centred 470 up, the area's bottom is at 470 - 130 = 340, 80
// above Run's top at 170 + 90 = 260. Its right side is at -430, 120 short of Jump's left side at
// -310.
constexpr float kLookStickSize = 260;
constexpr float kLookKnobSize = 100;
// At 60 frames a second and the stored joystick sensitivity of 0.02, a knob pushed to its rim
// turns the view 0.02 * 75 = 1.5 degrees a frame, 90 degrees a second; past the rim up to 112.
constexpr float kLookStickGain = 75;
constexpr Vec2 kGearAt{-90, -90};
constexpr Vec2 kGearSize{170, 90};
constexpr int kControlFont = 36;

// Settings panel.
constexpr Vec2 kPanelSize{1100, 640};
constexpr float kSensitivityMin = 0.05f;
constexpr float kSensitivityMax = 3.0f;
constexpr Vec2 kSliderSize{760, 70};
// Measured from centre to centre, so buttons 230 wide stand 20 apart.
constexpr float kQualityPitch = 250;
constexpr Vec2 kQualitySize{230, 90};

// The shared look of the HUD buttons. It sets no edge, so they get no side bar, and callers may
// change their copy, as the fire button does with its face.
ButtonStyle controlStyle() {
    ButtonStyle s;
    s.face = kControl;
    s.ink = pal::kText;
    s.fontSize = kControlFont;
    return s;
}

// Puts an animator on the camera's parent, so the bob adds to the pivot's pitch and the recoil
// instead of overwriting them. The clips take their length from the controller's own step times,
// which keeps one dip to one step; changing a step time there changes the bob with it.
eng::Animator* headBob(eng::GameObject* bob) {
    auto* anim = bob->AddComponent<eng::Animator>();
    auto bobClip = [](const char* name, float seconds, float height) {
        // Starts and ends at 0 with the low point halfway, so the loop has no jump at its seam. A
        // walking step goes 0, -0.035, 0. The curve's path is empty because it moves the
        // animator's own object.
        return clip(name, seconds,
                    {{"", eng::AnimProperty::PositionY, {{0, 0}, {seconds * 0.5f, -height}, {seconds, 0}}}}, true);
    };
    anim->addState("idle");
    anim->addState("walk", bobClip("bobWalk", FirstPersonController::kWalkSteps, kBobWalk));
    anim->addState("run", bobClip("bobRun", FirstPersonController::kRunSteps, kBobRun));
    anim->defaultState = "idle";
    anim->addParameter(FirstPersonController::kWalkParameter);
    // The position in this list is the value the walk parameter must equal: 0 idle, 1 walk, 2 run.
    // Reordering the names would play the wrong bob for what the controller reports.
    const char* states[] = {"idle", "walk", "run"};
    for (int i = 0; i < 3; ++i)
        anim->transitions.push_back(
            {"", states[i], {{FirstPersonController::kWalkParameter, eng::AnimatorCondition::Mode::Equals, static_cast<float>(i)}}});
    return anim;
}

// Makes the optional aiming stick, a knob inside a square area at the lower right. Its output goes
// to the look value of the shared input record, and the stick is also given the touch field that
// handles finger drags.
eng::GameObject* buildLookStick(eng::World& world, eng::GameObject* hud, eng::PlayerInputs* inputs, TouchField* field) {
    eng::GameObject* area =
        panel(world, hud, "lookStick", {{1, 0}, kLookStickAt, {kLookStickSize, kLookStickSize}}, kControl, true);
    eng::GameObject* knob = panel(world, area, "lookKnob", {kCentre, {0, 0}, {kLookKnobSize, kLookKnobSize}}, kKnob);
    auto* stick = area->AddComponent<UIVirtualJoystickLook>();
    stick->containerRect = eng::Ref<eng::RectTransform>(area->GetComponent<eng::RectTransform>());
    stick->handleRect = eng::Ref<eng::RectTransform>(knob->GetComponent<eng::RectTransform>());
    // The knob's travel from the centre: (260 - 100) * 0.5 = 80, at which its edge just meets the
    // area's edge.
    stick->joystickRange = (kLookStickSize - kLookKnobSize) * 0.5f;
    stick->magnitudeMultiplier = kLookStickGain;
    // The controller pitches by the joystick the other way from a finger drag: without this a
    // push up would look down.
    stick->invertYOutputValue = true;
    stick->touch = eng::Ref<TouchField>(field);
    // The handler keeps a Ref and tests it on every event, so output that arrives once the record
    // is gone is dropped. The value replaces the last look instead of adding to it.
    stick->joystickOutputEvent.add([record = eng::Ref<eng::PlayerInputs>(inputs)](eng::Vec2 v) {
        if (eng::PlayerInputs* in = record.get()) in->look = v;
    });
    // 36 - 6 = 30 is exactly kMinFontSize, so lowering kControlFont would not make this caption
    // any smaller.
    text(world, area, "aimCaption", tr("fp.aim"), {{0.5f, 0}, {0, 26}, {kLookStickSize, 50}}, kControlFont - 6, pal::kTextDim);
    return area;
}

// Builds the canvas and its controls before the controller and the stamina exist. The touch field,
// gauge and run button therefore go back through the reference parameters, for the caller to
// connect later, while the optional look stick and fire button are stored straight in the rig and
// stay null when not asked for.
eng::GameObject* buildHud(eng::World& world, eng::GameObject* parent, const std::string& name, const FirstPersonRigSpec& spec,
                          eng::PlayerInputs* inputs, FirstPersonRig& rig, TouchField*& field, eng::Image*& gauge,
                          eng::GameObject*& runButton) {
    eng::GameObject* hud = world.create(name + "Hud", parent);
    hud->AddComponent<eng::Canvas>()->sortingOrder = spec.hudSortingOrder;
    fill(hud);

    // Under everything else, so the buttons take their own presses.
    eng::GameObject* look = layer(world, hud, "touchField", eng::Color::clear(), true);
    field = look->AddComponent<TouchField>();
    field->cont = eng::Ref<eng::PlayerInputs>(inputs);

    eng::GameObject* stick = panel(world, hud, "moveStick", {{0, 0}, kStickAt, {kStickSize, kStickSize}}, kControl, true);
    eng::GameObject* knob = panel(world, stick, "moveKnob", {kCentre, {0, 0}, {kKnobSize, kKnobSize}}, kKnob);
    auto* sticky = stick->AddComponent<eng::OnScreenStick>();
    sticky->inputs = eng::Ref<eng::PlayerInputs>(inputs);
    sticky->handle = eng::Ref<eng::RectTransform>(knob->GetComponent<eng::RectTransform>());
    // (320 - 130) * 0.5 = 95, so a knob at full travel still lies within the stick's square.
    sticky->movementRange = (kStickSize - kKnobSize) * 0.5f;
    text(world, stick, "moveCaption", tr("fp.move"), {{0.5f, 0}, {0, 32}, {kStickSize, 50}}, kControlFont - 6, pal::kTextDim);

    ButtonParts run = button(world, hud, "runButton", tr("fp.run"), {{1, 0}, kRunAt, {kSmallButton, kSmallButton}}, controlStyle());
    runButton = run->gameObject();
    auto* sprint = runButton->AddComponent<eng::OnScreenButton>();
    sprint->inputs = eng::Ref<eng::PlayerInputs>(inputs);
    sprint->control = eng::OnScreenButton::Control::Sprint;
    runButton->AddComponent<rotateRunning>()->touch = eng::Ref<TouchField>(field);
    panel(world, runButton, "staminaBack", {{0.5f, 0}, {0, 30}, kGaugeSize}, kGaugeBack);
    // Has the same place and size as the backing made just before it, so the dark bar shows
    // wherever the gauge is not filled. The horizontal fill lets Stamina shorten it through the
    // image alone, without resizing the rectangle.
    gauge = panel(world, runButton, "staminaGauge", {{0.5f, 0}, {0, 30}, kGaugeSize}, kGauge)->GetComponent<eng::Image>();
    gauge->type = eng::ImageType::Filled;
    gauge->fillMethod = eng::FillMethod::Horizontal;

    ButtonParts jump = button(world, hud, "jumpButton", tr("fp.jump"), {{1, 0}, kJumpAt, {kSmallButton, kSmallButton}}, controlStyle());
    auto* jumper = jump->gameObject()->AddComponent<eng::OnScreenButton>();
    jumper->inputs = eng::Ref<eng::PlayerInputs>(inputs);
    jumper->control = eng::OnScreenButton::Control::Jump;

    if (spec.lookStick) rig.lookStick = buildLookStick(world, hud, inputs, field);

    if (spec.fireButton) {
        ButtonStyle fire = controlStyle();
        fire.face = {0.45f, 0.06f, 0.05f, 0.55f};
        rig.fireButton = button(world, hud, "fireButton", tr("fp.fire"), {{1, 0}, kFireAt, {kFireSize, kFireSize}}, fire)->gameObject();
    }
    return hud;
}

// Builds the settings page and returns it hidden. The switch must already exist, because the back
// button is bound to it here, but the switch learns of the page only when the caller stores the
// returned object in it.
eng::GameObject* buildSettingsPanel(eng::World& world, eng::GameObject* hud, look::SettingsSwitch* toggle) {
    // On the shown HUD, so the stored quality is applied when the scene starts, not when the
    // panel first opens.
    auto* settings = hud->AddComponent<Settings>();
    eng::GameObject* page = layer(world, hud, "settingsPanel", {0, 0, 0, 0.55f}, true);
    eng::GameObject* box = panel(world, page, "settingsBox", {kCentre, {0, 0}, kPanelSize}, pal::kPanel, true);
    text(world, box, "settingsTitle", tr("settings.title"), {{0.5f, 1}, {0, -70}, {900, 90}}, 56, pal::kText);

    text(world, box, "sensitivityCaption", tr("fp.sensitivity"), {{0.5f, 1}, {0, -170}, {900, 60}}, 40, pal::kTextDim);
    eng::GameObject* track = panel(world, box, "setCam", {{0.5f, 1}, {0, -250}, kSliderSize}, eng::Color::clear(), true);
    auto* slider = track->AddComponent<eng::Slider>();
    slider->minValue = kSensitivityMin;
    slider->maxValue = kSensitivityMax;
    // Forwards the slider's own new value, unlike the quality buttons below, which each pass a
    // level fixed when they are built.
    slider->onValueChanged.addForwarding(settings, &Settings::sensCamera);
    settings->setCam = eng::Ref<eng::Slider>(slider);

    text(world, box, "qualityCaption", tr("settings.quality"), {{0.5f, 1}, {0, -350}, {900, 60}}, 40, pal::kTextDim);
    const auto levels = world.renderSettings().qualityNames.size();
    // Centres the row on the box: three levels give -250, 0 and 250, four give -375 to 375. Four
    // still fit, as 375 + 115 = 490 is within the box's half width of 550. The count becomes a
    // float before 1 is taken off, so zero levels cannot wrap around; the loop then adds no
    // buttons.
    const float first = -kQualityPitch * (static_cast<float>(levels) - 1) * 0.5f;
    for (std::size_t i = 0; i < levels; ++i) {
        const int level = static_cast<int>(i);
        // The level number names the object, picks the caption's key and is the value passed to
        // QualitySet. A further quality name therefore also needs its own text, such as
        // "settings.quality3" for a fourth.
        ButtonParts b = button(world, box, "QualitySet" + std::to_string(level), tr("settings.quality" + std::to_string(level)),
                               {{0.5f, 1}, {first + kQualityPitch * static_cast<float>(i), -440}, kQualitySize},
                               look::edgedButton(34));
        b->onClick.add(settings, &Settings::QualitySet, level);
        // Added in level order, so the index in this list is the quality level.
        settings->txtLights.emplace_back(b.caption);
    }
    ButtonParts back = button(world, box, "closeSettings", tr("settings.back"), {{0.5f, 0}, {0, 80}, {320, 90}}, look::edgedButton(38));
    back->onClick.add(toggle, &look::SettingsSwitch::closeSettings);
    page->SetActive(false);
    return page;
}

} // namespace

FirstPersonRig buildFirstPersonRig(eng::World& world, eng::GameObject* parent, const std::string& name,
                                   const FirstPersonRigSpec& spec) {
    FirstPersonRig rig;
    eng::GameObject* body = world.create(name, parent);
    body->tag = "Player";
    body->layer = kPlayerLayer;
    body->transform.localPosition = spec.position;
    body->transform.localRotation = eng::Quat::euler(0, spec.yawDegrees, 0);
    rig.body = body;

    // The input record and its writers come first in the frame, so the body moves on what
    // they wrote this frame.
    auto* inputs = body->AddComponent<eng::PlayerInputs>();
    auto* platformInput = body->AddComponent<eng::PlayerInput>();
    body->AddComponent<MobileDisableAutoSwitchControls>()->playerInput = eng::Ref<eng::PlayerInput>(platformInput);
    auto* keys = body->AddComponent<eng::KeyboardInputs>();
    keys->inputs = eng::Ref<eng::PlayerInputs>(inputs);

    // Filled in by buildHud and used further down, once the controller and the stamina exist.
    TouchField* field = nullptr;
    eng::Image* gauge = nullptr;
    eng::GameObject* runButton = nullptr;
    rig.hud = buildHud(world, parent, name, spec, inputs, rig, field, gauge, runButton);

    auto* capsule = body->AddComponent<eng::CharacterController>();
    capsule->radius = kCapsuleRadius;
    capsule->height = spec.eyeHeight + kHeadRoom;
    // Raised by half the height so the capsule's foot is at the body's origin. With eyes at 1.6
    // the height is 1.8 and the centre 0.9, so spec.position is where the feet stand.
    capsule->center = {0, capsule->height * 0.5f, 0};

    // The spec's yaw turns the whole body, while pitch turns only this pivot, which keeps the
    // capsule upright when the player looks up or down.
    rig.pivot = world.create("cameraPivot", body);
    rig.pivot->transform.localPosition = {0, spec.eyeHeight, 0};
    // The controller rewrites the pivot's pitch whenever the player looks; the kick lives below it.
    rig.recoil = world.create("recoil", rig.pivot);
    eng::GameObject* bob = world.create("headBob", rig.recoil);
    eng::Camera* cam = camera(world, bob, "camera", {0, 0, 0}, kFieldOfView, 0, pal::kNight);
    rig.camera = cam->gameObject();
    rig.camera->tag = "MainCamera";
    rig.camera->AddComponent<eng::AudioListener>();
    // A sibling of the head bob, not a child of it: a held weapon follows the look and the recoil
    // but does not bob with the camera.
    rig.weaponMount = world.create("weaponMount", rig.recoil);
    rig.weaponMount->transform.localPosition = kWeaponMount;

    auto* steps = body->AddComponent<eng::AudioSource>();
    steps->volume = kFootstepVolume;
    auto* fpc = body->AddComponent<FirstPersonController>();
    fpc->touch_panel = eng::Ref<TouchField>(field);
    // Every layer except the player's own, so the ground test cannot take the player's capsule for
    // ground.
    fpc->GroundLayers = eng::kAllLayers & ~eng::layerBit(kPlayerLayer);
    fpc->CameraTarget = eng::Ref<eng::GameObject>(rig.pivot);
    fpc->_mainCamera = eng::Ref<eng::GameObject>(rig.camera);
    fpc->audioSource = eng::Ref<eng::AudioSource>(steps);
    fpc->anim_camera = eng::Ref<eng::Animator>(headBob(bob));
    // Both sets go into one list, so only the position tells them apart: walking clips at 0 to 2,
    // running clips at 3 and 4. Adding a walking clip moves the running ones along.
    for (const char* c : kWalkClips) fpc->stepsAudio.push_back(sound(c));
    for (const char* c : kRunClips) fpc->stepsAudio.push_back(sound(c));

    auto* stamina = body->AddComponent<Stamina>();
    stamina->speed_Stamina = kStaminaDrain;
    stamina->reload_speed_Stamina = kStaminaRefill;
    stamina->timerImage = eng::Ref<eng::Image>(gauge);
    stamina->controller = eng::Ref<FirstPersonController>(fpc);
    // Breathing gets a speaker object of its own, apart from the footstep source on the body with
    // its own volume.
    eng::AudioSource* breath = speaker(world, body, "outOfBreath", kOutOfBreath);
    stamina->aud = eng::Ref<eng::AudioSource>(breath);
    // The run button already writes sprint to the input record; this second component reports the
    // same press and release to the stamina. The keyboard's sprint events call the same two
    // methods, so the gauge follows either way of running.
    auto* runPress = runButton->AddComponent<eng::EventTrigger>();
    runPress->pointerDown.add(stamina, &Stamina::runPressed);
    runPress->pointerUp.add(stamina, &Stamina::runReleased);
    keys->sprintPressed.add(stamina, &Stamina::runPressed);
    keys->sprintReleased.add(stamina, &Stamina::runReleased);

    // The switch and the page refer to each other, so the order is switch, then page, then the
    // link back. It sits on the HUD, which stays active while the page is hidden.
    auto* toggle = rig.hud->AddComponent<look::SettingsSwitch>();
    ButtonParts gear = button(world, rig.hud, "openSettings", tr("settings.open"), {{1, 1}, kGearAt, kGearSize}, controlStyle());
    gear->onClick.add(fpc, &FirstPersonController::ControllerDontMove);
    gear->onClick.add(toggle, &look::SettingsSwitch::openSettings);
    rig.settingsPanel = buildSettingsPanel(world, rig.hud, toggle);
    toggle->panel = eng::Ref<eng::GameObject>(rig.settingsPanel);
    return rig;
}

} // namespace scenes::kit
