#include "game/combat/AI.h"

void AI::deathPlayer() {}
void AI::Start() {}
void AI::Update() {}
void AI::OnTriggerEnter(eng::Collider* /*other*/) {}
eng::Routine AI::deathTimerMob() { co_return; }
eng::Routine AI::deathTimer() { co_return; }
