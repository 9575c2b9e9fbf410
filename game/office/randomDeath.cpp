/*
 * Activates one entry of death, either drawn at random or fixed at index 4.
 */
#include "game/office/randomDeath.h"

#include <string>

#include "engine/core/Random.h"

void randomDeath::deathStart() {
    if (!need(!death.empty(), "death")) return;
    // The index relies on Range leaving out its upper bound: five entries give 0 to 4.
    int i = eng::Random::Range(0, static_cast<int>(death.size()));
    if (eng::GameObject* o = need(death[static_cast<std::size_t>(i)], "death " + std::to_string(i))) o->SetActive(true);
}

void randomDeath::deathStartVexo() {
    // The fifth death object is the defence mode's own.
    if (eng::GameObject* o = need(death.size() > 4 ? death[4].get() : nullptr, "death 4")) o->SetActive(true);
}
