#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The arcade's waves: attackers from the spawn points, more the longer the run lasts, and a
// fresh scatter of pick-ups every minute.
class SpawnerPelkos : public eng::Manager<SpawnerPelkos> {
public:
    std::vector<eng::Ref<eng::GameObject>> ponts;  // spawn points, gathered by tag at the start
    eng::Ref<eng::GameObject> pelkoTemplate;       // the attacker, carrying newAI
    std::vector<eng::Ref<eng::GameObject>> bonysy;  // pick-up templates
    float spawnTimer = 3.0f;                       // seconds between spawn attempts
    std::int32_t maxCount = 0;  // attackers are spawned while x <= maxCount; grows with time
    std::int32_t x = 0;         // attackers alive by this spawner's count

    static constexpr double kRampSeconds = 7.0;
    static constexpr double kBonusSeconds = 60.0;
    static constexpr int kBonusBatch = 25;
    // A pick-up lands this many whole units either side of its point along world X: [from, to).
    static constexpr int kOffsetFrom = -15;
    static constexpr int kOffsetTo = 15;

    void Start() override;

    // Gathers the spawn points and begins spawning and the ramp; a further call begins more.
    void startSpawner();
    // Replaces the pick-ups still lying about by a new batch.
    void spawnBonus();

private:
    eng::Routine spawners();
    eng::Routine slozhnost();
    eng::Routine bonusCour();
    // A spawn point by a fresh draw, or null (reported once) when there are none.
    eng::GameObject* drawPoint();
};
