#include "game/combat/PelkoKTSpawn2.h"

#include "engine/core/World.h"

void PelkoKTSpawn2::counts(int maxCount) {
    maxSpawn = maxCount;
    StartCoroutine(spawnn());
}

void PelkoKTSpawn2::destr() { world().Destroy(gameObject()); }

eng::Routine PelkoKTSpawn2::spawnn() {
    co_await eng::Wait(timer);
    if (eng::GameObject* attacker = need(pelko, "pelko"))
        world().Instantiate(attacker, transform().position(), transform().rotation());
    ++x;
    // Checked after the send, so even a count of 0 or less sends one.
    if (x < maxSpawn) StartCoroutine(spawnn());
}
