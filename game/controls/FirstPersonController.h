#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/input/PlayerInputs.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "game/controls/TouchField.h"

// The first-person body: walks and runs its capsule with gravity and jumps, turns left and
// right, pitches the camera pivot, plays footsteps and drives the head-bob animation.
class FirstPersonController : public eng::Manager<FirstPersonController> {
public:
    eng::Ref<TouchField> touch_panel;  // the look area whose flags gate the two look modes
    float MoveSpeed = 4.0f;
    float SprintSpeed = 6.0f;
    float RotationSpeed = 1.0f;  // finger-look sensitivity
    float RotationShoot = 1.0f;  // aiming-joystick sensitivity
    float SpeedChangeRate = 10.0f;
    float JumpHeight = 1.2f;
    float Gravity = -15.0f;
    float JumpTimeout = 0.1f;
    float FallTimeout = 0.15f;
    bool Grounded = true;
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    eng::LayerMask GroundLayers = eng::kAllLayers;
    eng::Ref<eng::GameObject> CameraTarget;  // the pitched camera pivot
    float TopClamp = 90.0f;
    float BottomClamp = -90.0f;
    float _cameraTargetPitch = 0.0f;
    float _speed = 0.0f;
    float _rotationVelocity = 0.0f;  // yaw step of this frame, degrees
    float _verticalVelocity = 0.0f;
    float _terminalVelocity = 53.0f;
    float _jumpTimeoutDelta = 0.0f;
    float _fallTimeoutDelta = 0.0f;
    eng::Ref<eng::GameObject> _mainCamera;
    bool movingl = false;  // the move input is non-zero this frame
    bool isrun = false;    // running this frame
    std::vector<std::shared_ptr<const eng::AudioClip>> stepsAudio;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::Animator> anim_camera;  // "walk": 0 idle, 1 walking, 2 running
    eng::Ref<eng::Animator> anim_skin;    // carried, not driven
    float stepTimer = 0.0f;
    float speedSteps = 0.65f;  // seconds between footsteps

    static constexpr const char* kWalkParameter = "walk";
    static constexpr float kLookThreshold = 0.01f;
    static constexpr float kWalkSteps = 0.65f;
    static constexpr float kRunSteps = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Re-reads both look sensitivities from the store.
    void lookSensSet();
    // Control is taken away: no move, no held look, no run.
    void ControllerDontMove();

private:
    void jumpAndGravity(eng::PlayerInputs& in, float dt);
    void groundedCheck();
    void move(eng::PlayerInputs& in, float dt);
    void footsteps(float dt);
    void look(eng::Vec2 look, float yawSensitivity, float pitchStep);

    eng::CharacterController* controller_ = nullptr;
    eng::PlayerInputs* input_ = nullptr;
    eng::PlayerInput* playerInput_ = nullptr;
};
