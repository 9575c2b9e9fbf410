#pragma once
#include <vector>

namespace eng {
class GameObject;
class World;
} // namespace eng

class SpawnerPelkos;

namespace scenes::arcade {

// Tunable values of the fight, named once here and told in the README.
struct FightValues {
    float spawnTimer = 3.0f;   // seconds between spawn attempts
    int maxCount = 0;          // so one at a time to begin with, one more every 7 s
    float damage = 0.07f;      // fifteen bites from a full bar
    float agentSpeed = 2.4f;   // m/s: a walking player (4 m/s) pulls away, a standing one is caught
};
inline constexpr FightValues kFight{};

// The attackers: a hidden template of a hunched ghoul climbing out of the drains (run, bite and
// four deaths, a bite zone as wide as its reach, a growl when it comes and a cry when it falls),
// the spawner that sends them and scatters the pick-ups it is handed, and the radio voice that
// comments on a kill.
SpawnerPelkos* buildAttackers(eng::World& world, const std::vector<eng::GameObject*>& bonuses);

} // namespace scenes::arcade
