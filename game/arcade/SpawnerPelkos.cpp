/*
 * Runs three endless routines: one attempts a spawn every spawnTimer seconds, one raises the limit
 * on attackers, and one renews the pick-ups. The count x is shared with newAI: a spawn adds 1
 * here, and an attacker takes 1 off when it is hit. The spawn points must be gathered before the
 * routines start, since both attackers and pick-ups draw from them.
 */
#include "game/arcade/SpawnerPelkos.h"

#include <algorithm>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/arcade/ArcadeTags.h"

void SpawnerPelkos::Start() {
    startSpawner();
    StartCoroutine(bonusCour());
}

// A second call rebuilds the points but leaves the earlier routines running, so maxCount would
// then rise by 2 every 7 seconds.
void SpawnerPelkos::startSpawner() {
    ponts.clear();
    for (eng::GameObject* p : world().findGameObjectsWithTag(arcade::kPointTag)) ponts.emplace_back(p);
    StartCoroutine(spawners());
    StartCoroutine(slozhnost());
}

eng::GameObject* SpawnerPelkos::drawPoint() {
    if (!need(!ponts.empty(), "ponts")) return nullptr;
    // The upper end is excluded: 5 points give an index of 0 to 4. An empty list has no valid
    // index, hence the check before the draw.
    const int i = eng::Random::Range(0, static_cast<int>(ponts.size()));
    return need(ponts[static_cast<std::size_t>(i)], "ponts " + std::to_string(i));
}

void SpawnerPelkos::spawnBonus() {
    // Only the copies lying about go: the templates share the tag but stay hidden, and are
    // spared by name as well in case a scene shows one.
    for (eng::GameObject* o : world().findGameObjectsWithTag(arcade::kBonusTag)) {
        // Compares the objects themselves, so a copy made from a template does not count as one.
        const bool isTemplate = std::any_of(bonysy.begin(), bonysy.end(), [o](const auto& t) { return t.get() == o; });
        if (!isTemplate) world().Destroy(o);
    }
    if (!need(!bonysy.empty(), "bonysy") || !need(!ponts.empty(), "ponts")) return;
    // Each round draws its template and point afresh, so points may repeat, and a missing one
    // costs only that single pick-up.
    for (int n = 0; n < kBonusBatch; ++n) {
        const int which = eng::Random::Range(0, static_cast<int>(bonysy.size()));
        eng::GameObject* point = drawPoint();
        // Offsets run from -15 to 14, so a point at X 10 places its pick-up between -5 and 24.
        const int offset = eng::Random::Range(kOffsetFrom, kOffsetTo);
        eng::GameObject* bonus = need(bonysy[static_cast<std::size_t>(which)], "bonysy " + std::to_string(which));
        if (!bonus || !point) continue;
        const eng::Vec3 at = point->transform.position() + eng::Vec3::right() * static_cast<float>(offset);
        world().Instantiate(bonus, at, point->transform.rotation());
    }
}

eng::Routine SpawnerPelkos::spawners() {
    for (;;) {
        // The limit is inclusive: at maxCount 0 one attacker may live, and after 21 seconds, at
        // maxCount 3, four may.
        if (x <= maxCount) {
            eng::GameObject* pelko = need(pelkoTemplate, "pelkoTemplate");
            eng::GameObject* point = pelko ? drawPoint() : nullptr;
            if (point) {
                // Counted only once a point is found, so a failed attempt does not use up a place.
                x += 1;
                world().Instantiate(pelko, point->transform.position(), point->transform.rotation());
            }
        }
        co_await eng::Wait(spawnTimer);
    }
}

eng::Routine SpawnerPelkos::slozhnost() {
    for (;;) {
        co_await eng::Wait(kRampSeconds);
        maxCount += 1;
    }
}

// Scatters before waiting, so the first batch is there from the start.
eng::Routine SpawnerPelkos::bonusCour() {
    for (;;) {
        spawnBonus();
        co_await eng::Wait(kBonusSeconds);
    }
}
