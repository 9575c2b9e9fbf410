#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/ambient/randomVoiceLizard.h"

// An attacker in the yard: runs at the player, kills at a touch, dies at the first pie.
class AI : public eng::Manager<AI> {
public:
    // The animator's integer that picks one of the death states, 1 to 4; 0 keeps it running.
    static constexpr const char* kDeath = "death";
    static constexpr int kDeathStates = 4;
    // Beyond this distance an attacker with its own speed closes in at the fast speed.
    static constexpr float kFarDistance = 70.0f;
    static constexpr float kNearSpeed = 8.0f;
    static constexpr float kFarSpeed = 99.0f;
    // The tags it reacts to: the first-person player it chases and kills, the projectiles.
    static constexpr const char* kPlayerTag = "Player1";
    static constexpr const char* kBulletTag = "Bullet";

    bool autoSpeed = true;
    float dist = 0.0f;
    float distPirozhok = 0.0f;
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::Animator> anim;
    eng::Ref<randomVoiceLizard> voice;
    eng::Ref<eng::NavMeshAgent> nav;
    float atck_dist = 1.5f;  // attack distance
    eng::Ref<eng::GameObject> deathUI;
    eng::Ref<eng::GameObject> screamer;
    bool death = false;

    void deathPlayer();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;

private:
    eng::Routine deathTimerMob();
    eng::Routine deathTimer();
};
