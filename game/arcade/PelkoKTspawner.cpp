/*
 * Goes once through a list of hidden attackers, waiting before each, then showing it and placing a
 * burst at its position. An empty list ends the routine at once.
 */
#include "game/arcade/PelkoKTspawner.h"

#include <string>

#include "engine/core/World.h"

void PelkoKTspawner::Start() { StartCoroutine(spawnn()); }

eng::Routine PelkoKTspawner::spawnn() {
    if (!need(!pelkos.empty(), "pelkos")) co_return;
    while (static_cast<std::size_t>(x) < pelkos.size()) {
        co_await eng::Wait(timer);
        eng::GameObject* pelko = need(pelkos[static_cast<std::size_t>(x)], "pelkos " + std::to_string(x));
        // Moved on before the null check; otherwise a missing entry would be tried again without
        // end and those after it would never appear.
        x += 1;
        if (!pelko) continue;
        pelko->SetActive(true);
        if (eng::GameObject* burst = need(vzryv, "vzryv"))
            world().Instantiate(burst, pelko->transform.position(), pelko->transform.rotation());
    }
}
