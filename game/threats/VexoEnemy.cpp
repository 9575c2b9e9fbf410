/*
 * Runs timed visits as a chain of coroutines. After the start delay, VexoCheker polls for a chance
 * to open a visit, and vexoWaitingWindow ends it in a death unless hpVexo has run out. The last
 * hit hides him and starts ChangeTime, which raises goVexo for the next visit.
 */
#include "game/threats/VexoEnemy.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"

using eng::show;

namespace {

constexpr int kHits = 5;
constexpr float kCheckSeconds = 0.1f;
// He stays out of the way while the Vorlan is this close or at the doors.
constexpr int kLastRoomAllowed = 6;
constexpr int kHintNight = 2;

struct VisitRow {
    float startTime;
    float changeTime;
    float waitWindow;
};

// Nights 2, 3, 4, and 5 and above; on every row he stays away longer than he stays.
constexpr VisitRow kVisits[] = {
    {70.0f, 40.0f, 25.0f},
    {45.0f, 25.0f, 20.0f},
    {35.0f, 25.0f, 15.0f},
    {30.0f, 20.0f, 15.0f},
};
constexpr int kFirstNightWithVisits = 2;
constexpr int kRows = static_cast<int>(sizeof(kVisits) / sizeof(kVisits[0]));

} // namespace

void VexoEnemy::Start() {
    CCTV* cctv = need(CCTV::instance, "CCTV");
    const bool custom = cctv && cctv->customday;
    night = custom ? world().prefs().getInt(pref::kCustom, pref::kCustomDefault)
                   : world().prefs().getInt(pref::kSave, pref::kSaveDefault);
    // Earlier nights start no coroutine, and the row index below cannot go negative.
    if (night < kFirstNightWithVisits) return;

    int row = night - kFirstNightWithVisits;
    // Later nights share the last row: night 4 gives row 2, while night 9 gives 7, cut to 3.
    if (row >= kRows) row = kRows - 1;
    vexoStartTime = kVisits[row].startTime;
    vexoChangeTime = kVisits[row].changeTime;
    timeWaitWindow = kVisits[row].waitWindow;
    StartCoroutine(startTimer());
}

eng::Routine VexoEnemy::startTimer() {
    co_await eng::Wait(vexoStartTime);
    goVexo = true;
    StartCoroutine(VexoCheker());
}

eng::Routine VexoEnemy::VexoCheker() {
    for (;;) {
        co_await eng::Wait(kCheckSeconds);
        CCTV* cctv = need(CCTV::instance, "CCTV");
        if (goVexo && cctv && cctv->vorlanPosition <= kLastRoomAllowed && !cctv->vorlanWaiting) {
            // Lowered at once, or the next check 0.1 seconds later would open a second visit.
            goVexo = false;
            StartCoroutine(vexoWaitingWindow());
        }
    }
}

eng::Routine VexoEnemy::vexoWaitingWindow() {
    if (night == kHintNight) show(need(podskazka, "podskazka"), true);
    vexoWaiting = true;
    show(need(vexo, "vexo"), true);
    co_await eng::Wait(timeWaitWindow);

    if (hpVexo <= 0) {
        // Hits are restored only when the window closes, not when he is driven off. The longer
        // absence keeps this ahead of his return: on night 2 the window lasts 25 seconds and the
        // absence 40.
        hpVexo = kHits;
        co_return;
    }
    EnergyGG* energy = need(EnergyGG::instance, "EnergyGG");
    if (!energy || energy->gameWinner) co_return;
    if (deathScream* d = need(deathScream::instance, "deathScream")) {
        // Raised first, so it is already set while death() runs.
        d->vexo = true;
        d->death();
    }
}

void VexoEnemy::hpMinusVexo() {
    // Hits outside a visit do not count, so hpVexo cannot fall below 0 here.
    if (!vexoWaiting) return;
    --hpVexo;
    show(need(podskazka, "podskazka"), false);
    vexoFalse();
}

void VexoEnemy::vexoFalse() {
    // Hits one to four stop here; the fifth takes hpVexo from 1 to 0 and goes on.
    if (hpVexo != 0) return;
    vexoWaiting = false;
    show(need(vexo, "vexo"), false);
    StartCoroutine(ChangeTime());
}

eng::Routine VexoEnemy::ChangeTime() {
    co_await eng::Wait(vexoChangeTime);
    goVexo = true;
}
