/*
 * Runs the night's attacks as a cycle of routines and button actions. napadenie waits a random
 * time, shows the warning and starts the waiting countdown, which kills the player if it runs out.
 * startShoot answers the warning, swaps the office for the yard and creates the spawner; killplus
 * counts the kills until the exit button appears. exitShoot swaps the views back and starts
 * napadenie again, so the next attack is scheduled only after the last one is finished.
 */
#include "game/combat/DefensePelkoManag.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/combat/PelkoKTSpawn2.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"

using eng::show;

namespace {

// One night's row: the kills that bring up the exit button, which is also the number of attackers
// the spawner is told to send, and the bounds in seconds of the wait before a warning.
struct AttackRow {
    std::int32_t targetKills;
    float shortest;
    float longest;
};

// Nights 1 to 5, then every later night.
constexpr AttackRow kAttacks[] = {
    {7, 90.0f, 180.0f}, {9, 80.0f, 150.0f}, {12, 60.0f, 130.0f}, {15, 50.0f, 130.0f}, {15, 50.0f, 130.0f},
    {20, 50.0f, 130.0f},
};
constexpr int kRows = static_cast<int>(sizeof(kAttacks) / sizeof(kAttacks[0]));

// While the player is out, the Vorlan walks as on the first night.
constexpr int kOutsideVorlanLevel = 1;
// Night 5's Vorlan is too quick to come back to; he goes on as on night 4.
constexpr int kLastStoryNight = 5;
constexpr int kLastStoryNightBack = 4;

} // namespace

void DefensePelkoManag::Start() {
    // Without the desk the office counts as a story night's.
    CCTV* cctv = need(CCTV::instance, "CCTV");
    day = cctv ? cctv->storedNight() : world().prefs().getInt(pref::kSave, pref::kSaveDefault);
    // The row has to be in place before napadenie starts, because the routine takes its first wait
    // from napad_time.
    applyNightTable(day);
    StartCoroutine(napadenie());
}

void DefensePelkoManag::applyNightTable(int n) {
    // A night below 1 has no row and leaves the values already in the fields.
    if (n < 1) return;
    // Nights count from 1 and rows from 0: night 3 reads row 2, with 12 kills and a wait of 60 to
    // 130 seconds. Night 9 is past the 6 rows and reads the last one, row 5.
    const AttackRow& row = kAttacks[n > kRows ? kRows - 1 : n - 1];
    targetKills = row.targetKills;
    napad_time = {row.shortest, row.longest};
}

// A missing manager counts as "not over", so the attacks go on without it.
bool DefensePelkoManag::nightOver() const {
    deathScream* d = need(deathScream::instance, "deathScream");
    EnergyGG* energy = need(EnergyGG::instance, "EnergyGG");
    return (d && d->dying()) || (energy && energy->gameWinner);
}

// A missing desk or missing room controls count as idle and do not block a start.
bool DefensePelkoManag::monitorBusy() const {
    CCTV* cctv = CCTV::instance;
    RoomControls* controls = RoomControls::instance;
    return (cctv && !cctv->allowInteractions) || (controls && controls->monitorMoving());
}

eng::Routine DefensePelkoManag::napadenie() {
    co_await eng::Wait(eng::Random::Range(napad_time.x, napad_time.y));
    // Checked after the wait, since the night can end during it. Leaving here also ends the cycle:
    // no further attack is scheduled.
    if (nightOver()) co_return;
    show(need(predupr, "predupr"), true);
    show(need(buttonStart, "buttonStart"), true);
    // Cleared before the countdown starts: the flag may still be true from the previous attack,
    // and waiting would then return without a death.
    startingShoot = false;
    waiting_ = StartCoroutine(waiting());
}

eng::Routine DefensePelkoManag::waiting() {
    co_await eng::Wait(timerWaiting);
    // A second guard beside the StopCoroutine in startShoot: an answered warning does not kill
    // even if the countdown gets this far.
    if (startingShoot) co_return;
    if (deathScream* d = need(deathScream::instance, "deathScream")) d->death();
}

void DefensePelkoManag::startShoot() {
    if (nightOver()) return;
    Pirozhok* kitchen = need(Pirozhok::instance, "Pirozhok");
    // A refused start changes nothing but the sound. The countdown keeps running, so the player
    // has to press again before it ends.
    if ((kitchen && kitchen->dontChange) || monitorBusy()) {
        EnergyGG* energy = need(EnergyGG::instance, "EnergyGG");
        if (eng::AudioSource* err = energy ? need(energy->aud_error, "aud_error") : nullptr) err->Play();
        return;
    }
    // Answered: this warning's countdown must not kill during a later attack.
    StopCoroutine(waiting_);
    waiting_ = 0;

    // Each attack counts from zero, so this comes before the spawner exists and any of its
    // attackers can be shot.
    kills = 0;
    CCTV* cctv = need(CCTV::instance, "CCTV");
    // Only the desk's night is changed. The night kept in this class stays, and exitShoot works
    // out the desk's value again from the store.
    if (cctv) cctv->day = kOutsideVorlanLevel;
    startingShoot = true;
    scream2 = true;

    showOfficeView(cctv, false);
    show(need(predupr, "predupr"), false);
    show(need(playerController, "playerController"), true);
    placePlayer();

    // The copy publishes itself as PelkoKTSpawn2::instance, so it is looked up only after
    // Instantiate and then told how many to send. Without a spawner point it appears at this
    // object's position.
    if (eng::GameObject* tmpl = need(spawner, "spawner")) {
        eng::GameObject* point = need(spawnerPoint, "spawnerPoint");
        world().Instantiate(tmpl, point ? point->transform.position() : transform().position(), transform().rotation());
        if (PelkoKTSpawn2* copy = need(PelkoKTSpawn2::instance, "PelkoKTSpawn2")) copy->counts(targetKills);
    }
    fadeOfficeUi(true);
    show(need(buttonStart, "buttonStart"), false);
}

void DefensePelkoManag::placePlayer() {
    eng::GameObject* controller = playerController;
    if (!controller) return;
    // With no marker the player starts where the controller already stands.
    if (!need(!startPosition.empty(), "startPosition")) return;
    // The upper bound is left out, so three markers give an index from 0 to 2.
    const int i = eng::Random::Range(0, static_cast<int>(startPosition.size()));
    eng::GameObject* marker = need(startPosition[static_cast<std::size_t>(i)], "startPosition " + std::to_string(i));
    // An empty slot leaves the controller where it stands, like an empty list.
    if (!marker) return;
    controller->transform.setPosition(marker->transform.position());
    controller->transform.setRotation(marker->transform.rotation());
}

void DefensePelkoManag::showOfficeView(CCTV* cctv, bool on) {
    // Whichever view the player left by is the one he comes back to.
    if (cctv && cctv->tv_bool) {
        if (on)
            cctv->trueCamera();
        else
            cctv->offCameras();
        show(need(GameCanvas, "GameCanvas"), on);
    } else {
        show(need(roomCanvas, "roomCanvas"), on);
        show(need(roomCamera, "roomCamera"), on);
    }
}

void DefensePelkoManag::fadeOfficeUi(bool out) {
    for (auto& ref : noCanvasUi) {
        eng::CanvasGroup* group = ref;
        if (!group) continue;
        // The groups are faded, not deactivated. Input is switched off along with the alpha, or
        // the unseen buttons would still take touches meant for the yard.
        group->alpha = out ? 0.0f : 1.0f;
        group->interactable = !out;
        group->blocksRaycasts = !out;
    }
}

void DefensePelkoManag::killplus() {
    ++kills;
    // On night 1 the spawner is told to send 7 attackers and each reports its death once, so the
    // seventh kill brings up the button. A further kill would only show it again.
    if (kills >= targetKills) show(need(buttonExit, "buttonExit"), true);
}

void DefensePelkoManag::exitShoot() {
    CCTV* cctv = need(CCTV::instance, "CCTV");
    // Back to the story night's Vorlan, whatever night the custom mode plays.
    if (cctv) {
        const int saved = world().prefs().getInt(pref::kSave, pref::kSaveDefault);
        cctv->day = saved == kLastStoryNight ? kLastStoryNightBack : saved;
    }
    scream2 = false;
    if (PelkoKTSpawn2* copy = need(PelkoKTSpawn2::instance, "PelkoKTSpawn2")) copy->destr();

    showOfficeView(cctv, true);
    show(need(playerController, "playerController"), false);
    fadeOfficeUi(false);
    show(need(buttonExit, "buttonExit"), false);
    // The wait starts on the return, so time spent in the yard does not count towards the next
    // attack.
    StartCoroutine(napadenie());
}
