/*
 * Moves and turns the first-person body in a fixed order each frame. jumpAndGravity uses the
 * ground check of the frame before, groundedCheck refreshes it, move turns the input into a
 * capsule step, and footsteps relies on the flags move has just set. Looking comes last and only
 * while the touch field is held. Stamina decides whether running is allowed and reads movingl and
 * Grounded back from here.
 */
#include "game/controls/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/controls/Stamina.h"
#include "game/controls/TouchField.h"

void FirstPersonController::Awake() {
    if (!_mainCamera) _mainCamera = eng::Ref<eng::GameObject>(world().findWithTag("MainCamera"));
}

void FirstPersonController::Start() {
    controller_ = GetComponent<eng::CharacterController>();
    input_ = GetComponent<eng::PlayerInputs>();
    playerInput_ = GetComponent<eng::PlayerInput>();
    lookSensSet();
    // Starts full, so the first jump is possible only after JumpTimeout seconds on the ground.
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
}

void FirstPersonController::lookSensSet() {
    const eng::PrefStore& prefs = world().prefs();
    RotationSpeed = prefs.getFloat(pref::kSens0, pref::kSens0Default);
    RotationShoot = prefs.getFloat(pref::kSens1, pref::kSens1Default);
}

void FirstPersonController::ControllerDontMove() {
    if (eng::PlayerInputs* in = need(input_, "PlayerInputs")) in->move = {};
    if (TouchField* field = need(TouchField::instance, "TouchField")) field->pressed = false;
    isrun = false;
}

void FirstPersonController::Update() {
    eng::PlayerInputs* in = need(input_, "PlayerInputs");
    if (!in || !need(controller_, "CharacterController")) return;
    const float dt = world().time().deltaTime;
    jumpAndGravity(*in, dt);
    groundedCheck();
    move(*in, dt);
    footsteps(dt);
    TouchField* field = need(touch_panel, "touch_panel");
    if (!field) return;
    // The two modes pitch in opposite directions: a look y of 10 at sensitivity 1 gives -10 for
    // the finger and +2 for the aiming stick. If both flags are set, both are applied in the same
    // frame.
    if (field->pressed) look(in->look, RotationSpeed, -in->look.y * RotationSpeed);
    if (field->pressedStick) look(in->look, RotationShoot, in->look.y * RotationShoot * 0.2f);
}

void FirstPersonController::jumpAndGravity(eng::PlayerInputs& in, float dt) {
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        // A small downward speed keeps the capsule pressed to the ground. Without the reset,
        // gravity would keep adding up while the body stands, and stepping off an edge would start
        // a fall at that speed.
        if (_verticalVelocity < 0.0f) _verticalVelocity = -2.0f;
        // The launch speed that just reaches JumpHeight: 1.2 * -2 * -15 is 36, and its root is 6.
        // Gravity has to be negative, or the root is taken of a negative number.
        if (in.jump && _jumpTimeoutDelta <= 0.0f) _verticalVelocity = std::sqrt(JumpHeight * -2.0f * Gravity);
        if (_jumpTimeoutDelta >= 0.0f) _jumpTimeoutDelta -= dt;
    } else {
        _jumpTimeoutDelta = JumpTimeout;
        if (_fallTimeoutDelta >= 0.0f) _fallTimeoutDelta -= dt;
        // Drops a jump pressed in the air, so that it does not fire on landing.
        in.jump = false;
    }
    if (_verticalVelocity < _terminalVelocity) _verticalVelocity += Gravity * dt;
}

void FirstPersonController::groundedCheck() {
    const eng::Vec3 p = transform().position();
    // Subtracting the negative offset raises the sphere: with -0.14 and a radius of 0.5 it reaches
    // 0.36 below the body's position. Triggers are ignored, so standing in one does not count as
    // ground.
    Grounded = eng::Physics::CheckSphere({p.x, p.y - GroundedOffset, p.z}, GroundedRadius, GroundLayers,
                                         eng::QueryTriggers::Ignore);
}

void FirstPersonController::move(eng::PlayerInputs& in, float dt) {
    const Stamina* stamina = Stamina::instance;  // none in the scene: never running
    float targetSpeed = MoveSpeed;
    // The stamina flag, the sprint input and the ground are all needed at once, so leaving the
    // ground ends the run. isrun is rewritten here every frame, whatever Stamina set before.
    if (stamina && stamina->isrunning && in.sprint && Grounded) {
        isrun = true;
        speedSteps = kRunSteps;
        targetSpeed = SprintSpeed;
    } else {
        isrun = false;
        speedSteps = kWalkSteps;
    }
    const float sqrMove = in.move.x * in.move.x + in.move.y * in.move.y;
    const bool moving = sqrMove >= 1e-10f;
    if (!moving) targetSpeed = 0.0f;

    const eng::Vec3 v = controller_->velocity();
    // The vertical part is left out, so a jump or a fall does not count as walking speed.
    const float currentSpeed = std::sqrt(v.x * v.x + v.z * v.z);
    const float magnitude = in.analogMovement ? in.move.length() : 1.0f;
    constexpr float kOffset = 0.1f;
    if (currentSpeed < targetSpeed - kOffset || currentSpeed > targetSpeed + kOffset) {
        // The speed covers a share of the gap each frame: from 0 towards 4, a dt of 0.02 at rate
        // 10 gives 0.2 of the way, 0.8. The clamp keeps a long frame from overshooting the target.
        const float t = std::clamp(dt * SpeedChangeRate, 0.0f, 1.0f);
        _speed = currentSpeed + (targetSpeed * magnitude - currentSpeed) * t;
        _speed = std::nearbyint(_speed * 1000.0f) / 1000.0f;
    } else {
        _speed = targetSpeed;
    }

    eng::Vec3 direction;
    movingl = moving;
    if (moving)
        direction = transform().right() * in.move.x + transform().forward() * in.move.y;
    else
        direction = eng::Vec3{in.move.x, 0.0f, in.move.y};
    // Normalizing makes diagonal input no faster than straight input. A near-zero vector becomes
    // exactly zero, since it has no usable direction to normalize.
    direction = direction.length() < 1e-5f ? eng::Vec3{} : direction.normalized();
    controller_->Move(direction * (_speed * dt) + eng::Vec3{0.0f, _verticalVelocity, 0.0f} * dt);
}

void FirstPersonController::footsteps(float dt) {
    eng::Animator* anim = anim_camera.get();
    if (movingl && Grounded) {
        if (anim) anim->SetInteger(kWalkParameter, 1);
        stepTimer += dt;
        // The timer keeps its value while the body stands or is in the air. The interval can also
        // shrink under it: a timer at 0.4 while walking is already due when running lowers the
        // limit to 0.3.
        if (stepTimer >= speedSteps) {
            if (!stepsAudio.empty()) {
                const int i = world().random().range(0, static_cast<int>(stepsAudio.size()));
                if (eng::AudioSource* source = need(audioSource, "audioSource"))
                    source->PlayOneShot(stepsAudio[static_cast<std::size_t>(i)]);
            }
            stepTimer = 0.0f;
        }
    }
    // Has to follow the walking case, because it overwrites the 1 set there. Moving in the air
    // writes nothing, so the animator keeps its last value.
    if (isrun && movingl && anim) anim->SetInteger(kWalkParameter, 2);
    if (!movingl && anim) anim->SetInteger(kWalkParameter, 0);
}

void FirstPersonController::look(eng::Vec2 lookInput, float yawSensitivity, float pitchStep) {
    // The squared length is compared, so a threshold of 0.01 ignores looks shorter than 0.1.
    if (lookInput.x * lookInput.x + lookInput.y * lookInput.y < kLookThreshold) return;
    _cameraTargetPitch += pitchStep;
    _rotationVelocity = lookInput.x * yawSensitivity;
    if (_cameraTargetPitch < -360.0f) _cameraTargetPitch += 360.0f;
    if (_cameraTargetPitch > 360.0f) _cameraTargetPitch -= 360.0f;
    // Limits the wrong way round pin the pitch to the top one instead of failing.
    _cameraTargetPitch = std::min(std::max(_cameraTargetPitch, BottomClamp), TopClamp);
    if (eng::GameObject* pivot = need(CameraTarget, "CameraTarget"))
        pivot->transform.localRotation = eng::Quat::euler(_cameraTargetPitch, 0.0f, 0.0f);
    // Yaw turns the whole body, so move's right and forward follow the view; pitch goes to the
    // pivot alone and leaves the body upright.
    transform().Rotate(eng::Vec3::up(), _rotationVelocity, eng::Space::World);
}
