#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The spawner of one attack: sends its attackers one by one at a steady pace. Each attack
// gets a fresh copy of the template, and the copy is the one published.
class PelkoKTSpawn2 : public eng::Manager<PelkoKTSpawn2> {
public:
    eng::Ref<eng::GameObject> pelko;  // the attacker template, carrying an AI
    float timer = 2.0f;               // seconds before the first attacker and between them
    std::int32_t maxSpawn = 0;
    std::int32_t x = 0;  // attackers sent so far

    void counts(int maxCount);
    void destr();

private:
    eng::Routine spawnn();
};
