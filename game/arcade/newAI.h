#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ambient/randomVoiceLizard.h"

// An arcade attacker: runs at the player, bites while in reach, dies at the first projectile.
class newAI : public eng::Manager<newAI> {
public:
    float damage = 0.0f;      // health taken per bite, in fills of the health bar
    float dist = 0.0f;        // straight-line distance to the player, for show
    float distAttack = 0.0f;  // unused
    eng::Ref<eng::GameObject> player1;
    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::Animator> anim;
    eng::Ref<randomVoiceLizard> voice;  // unused
    eng::Ref<eng::NavMeshAgent> nav;
    float atck_dist = 1.5f;  // unused
    eng::Ref<eng::GameObject> deathUI;
    eng::Ref<eng::GameObject> screamer;
    bool death = false;   // hit and dying
    bool attack = true;   // the next bite may be taken

    static constexpr const char* kRunState = "run";
    static constexpr const char* kAttackState = "attack";
    // Integer parameter: 1 to 4 picks a death animation.
    static constexpr const char* kDeathParam = "death";
    static constexpr int kDeathAnimations = 4;
    static constexpr double kBiteInterval = 1.0;
    static constexpr double kRemoveAfter = 5.0;
    static constexpr double kScreamerSeconds = 1.0;
    static constexpr double kDeathUIAfter = 2.0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

    // Animation event: this attacker's own kill of the player.
    void deathPlayer();

private:
    eng::Routine deathTimerMob();
    eng::Routine attackTimer();
    eng::Routine deathTimer();
};
