/*
 * Chases the player over the nav mesh every frame and reacts to triggers by tag. Touching the
 * player starts the death sequence in deathScream; a bullet marks this attacker dead, reports the
 * kill to DefensePelkoManag, stops the agent and leaves the body to a timed routine. deathPlayer
 * is a separate timed chain that goes from the screamer to randomDeath and then to the death UI.
 */
#include "game/combat/AI.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/ambient/OlmekVoice.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/deathScream.h"
#include "game/office/randomDeath.h"
#include "game/weapons/BulletRocket.h"

using eng::show;

namespace {

constexpr double kCorpseSeconds = 5.0;
constexpr double kScreamerSeconds = 1.0;
constexpr double kDeathScreenDelay = 2.0;

} // namespace

void AI::Start() {
    nav = GetComponent<eng::NavMeshAgent>();
    eng::GameObject* target = world().findWithTag(kPlayerTag);
    player = target;
    player1 = target;
}

void AI::Update() {
    eng::GameObject* target = need(player1, "player1");
    if (!target) return;
    const eng::Vec3 goal = target->transform.position();
    dist = eng::distance(transform().position(), goal);
    eng::NavMeshAgent* agent = need(nav, "nav");
    if (!agent) return;
    agent->SetDestination(goal);
    // The comparison is strict: at exactly 70 the speed is still 8, and just beyond it 99. With
    // autoSpeed off the agent keeps its own speed.
    if (autoSpeed) agent->speed = dist > kFarDistance ? kFarSpeed : kNearSpeed;
}

void AI::OnTriggerEnter(eng::Collider* other) {
    if (death || !other) return;
    eng::GameObject* o = other->gameObject();
    if (!o) return;
    if (o->tag == kPlayerTag) {
        if (deathScream* d = need(deathScream::instance, "deathScream")) d->death();
    }
    if (o->tag != kBulletTag) return;

    // Set before the calls below, so a second bullet or the player touching the body returns at
    // the top and the kill is counted once.
    death = true;
    StartCoroutine(deathTimerMob());
    if (DefensePelkoManag* defence = need(DefensePelkoManag::instance, "DefensePelkoManag")) defence->killplus();
    // The upper bound is left out, so Range(1, 5) gives 1 to 4.
    const int fall = eng::Random::Range(1, kDeathStates + 1);
    if (eng::Animator* a = need(anim, "anim")) a->SetInteger(kDeath, fall);
    if (OlmekVoice* voiceLine = need(OlmekVoice::instance, "OlmekVoice")) voiceLine->audPlay();
    if (eng::NavMeshAgent* agent = need(nav, "nav")) agent->Stop();
    if (BulletRocket* rocket = o->GetComponent<BulletRocket>()) rocket->vzruv1();
}

eng::Routine AI::deathTimerMob() {
    co_await eng::Wait(kCorpseSeconds);
    world().Destroy(gameObject());
}

void AI::deathPlayer() {
    show(need(player, "player"), false);
    show(need(screamer, "screamer"), true);
    StartCoroutine(deathTimer());
}

// The screamer stays for 1 second, then randomDeath starts, and the death UI follows 2 seconds
// later, 3 seconds after deathPlayer was called.
eng::Routine AI::deathTimer() {
    co_await eng::Wait(kScreamerSeconds);
    show(need(screamer, "screamer"), false);
    if (randomDeath* r = need(randomDeath::instance, "randomDeath")) r->deathStart();
    co_await eng::Wait(kDeathScreenDelay);
    show(need(deathUI, "deathUI"), true);
}
