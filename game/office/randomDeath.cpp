#include "game/office/randomDeath.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

randomDeath* randomDeath::instance = nullptr;

void randomDeath::Awake() { instance = this; }

void randomDeath::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void randomDeath::deathStart() {
    if (death.empty()) {
        eng::Log::line("randomDeath: no death objects to show");
        return;
    }
    int i = eng::Random::Range(0, static_cast<int>(death.size()));
    if (eng::GameObject* o = death[static_cast<std::size_t>(i)]) o->SetActive(true);
}

void randomDeath::deathStartVexo() {
    if (death.size() < 5 || !death[4]) {
        eng::Log::line("randomDeath: deathStartVexo needs a fifth death object");
        return;
    }
    death[4]->SetActive(true);
}
