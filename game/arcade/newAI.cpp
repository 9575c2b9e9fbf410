/*
 * Drives an attacker by its nav agent: it heads for the tagged player each frame, stops and bites
 * while in contact, and runs on when the contact ends. The first projectile sets death, after
 * which the trigger handlers ignore further events; it also reports the kill, frees a place in the
 * spawner and starts the removal. Bites go through HpBar, while deathPlayer is a separate path
 * that hides the player, shows the screamer and ends with the death panel.
 */
#include "game/arcade/newAI.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/ambient/OlmekVoice.h"
#include "game/arcade/ArcadeTags.h"
#include "game/arcade/HpBar.h"
#include "game/arcade/LevelManager.h"
#include "game/arcade/SpawnerPelkos.h"
#include "game/office/randomDeath.h"
#include "game/weapons/BulletRocket.h"

namespace {

// A null collider or object counts as no match, so the handlers can pass on their argument
// unchecked.
bool tagged(const eng::Collider* other, std::string_view tag) {
    return other && other->gameObject() && other->gameObject()->tag == tag;
}

} // namespace

void newAI::Start() {
    nav = GetComponent<eng::NavMeshAgent>();
    // A copy spawned after the player's death still finds the hidden player, and waits for it.
    eng::GameObject* found = world().findWithTag(arcade::kPlayerTag);
    if (!found) {
        // This search takes in inactive objects too. The target is looked up only here, so Update
        // can pick up the chase when a hidden player is shown.
        auto hidden = world().findGameObjectsWithTag(arcade::kPlayerTag, true);
        if (!hidden.empty()) found = hidden.front();
    }
    player1 = found;
    player = found;
}

void newAI::Update() {
    eng::GameObject* target = player1;
    // While the player is missing or hidden, dist and the agent's destination keep their last
    // values.
    if (!target || !target->activeInHierarchy()) return;
    const eng::Vec3 goal = target->transform.position();
    dist = eng::distance(transform().position(), goal);
    if (eng::NavMeshAgent* agent = need(nav, "nav")) agent->SetDestination(goal);
}

void newAI::OnTriggerEnter(eng::Collider* other) {
    if (death || !tagged(other, arcade::kBulletTag)) return;
    // Set before the rest, so that a second projectile during the 5 seconds until removal cannot
    // count another kill or lower x twice.
    death = true;
    if (LevelManager* level = need(LevelManager::instance, "LevelManager")) level->kill();
    // The place is freed at the hit, not at the removal, so a successor may appear while this body
    // is still there.
    if (SpawnerPelkos* spawner = need(SpawnerPelkos::instance, "SpawnerPelkos")) spawner->x -= 1;
    StartCoroutine(deathTimerMob());
    const int pose = eng::Random::Range(1, kDeathAnimations + 1);
    if (eng::Animator* a = need(anim, "anim")) a->SetInteger(kDeathParam, pose);
    if (OlmekVoice* voiceOver = need(OlmekVoice::instance, "OlmekVoice")) voiceOver->audPlay();
    if (eng::NavMeshAgent* agent = need(nav, "nav")) agent->Stop();
    // A projectile without a BulletRocket is accepted, so its absence is passed over without need.
    if (BulletRocket* rocket = other->gameObject()->GetComponent<BulletRocket>()) rocket->vzruv1();
}

// Comes for every step of the contact, while attack limits the bites to one a second, the first at
// once. With damage 0.25 a full bar is empty at the fourth bite, about 3 seconds after the first.
void newAI::OnTriggerStay(eng::Collider* other) {
    if (death || !tagged(other, arcade::kPlayerTag)) return;
    if (eng::NavMeshAgent* agent = need(nav, "nav")) {
        agent->setVelocity(eng::Vec3::zero());
        agent->Stop();
    }
    // Asked for every step of the contact; started again each time it would never move.
    eng::Animator* a = need(anim, "anim");
    if (a && a->currentState() != kAttackState) a->Play(kAttackState);
    if (!attack) return;
    attack = false;
    StartCoroutine(attackTimer());
    if (HpBar* hp = need(HpBar::instance, "HpBar")) hp->hpMinus(damage);
}

// Takes back the stop made during contact. A dying attacker is left out, or it would leave its
// death animation and run again.
void newAI::OnTriggerExit(eng::Collider* other) {
    if (death || !tagged(other, arcade::kPlayerTag)) return;
    if (eng::NavMeshAgent* agent = need(nav, "nav")) agent->Resume();
    if (eng::Animator* a = need(anim, "anim")) a->Play(kRunState);
}

void newAI::deathPlayer() {
    eng::show(need(player, "player"), false);
    eng::show(need(screamer, "screamer"), true);
    StartCoroutine(deathTimer());
}

eng::Routine newAI::deathTimerMob() {
    co_await eng::Wait(kRemoveAfter);
    world().Destroy(gameObject());
}

// The second runs on when the player steps away, so leaving and coming back does not bring an
// earlier bite.
eng::Routine newAI::attackTimer() {
    co_await eng::Wait(kBiteInterval);
    attack = true;
}

// The screamer shows for 1 second, then randomDeath takes over, and the panel follows 2 seconds
// later, 3 after the event.
eng::Routine newAI::deathTimer() {
    co_await eng::Wait(kScreamerSeconds);
    eng::show(screamer, false);
    if (randomDeath* deaths = need(randomDeath::instance, "randomDeath")) deaths->deathStart();
    co_await eng::Wait(kDeathUIAfter);
    eng::show(need(deathUI, "deathUI"), true);
}
