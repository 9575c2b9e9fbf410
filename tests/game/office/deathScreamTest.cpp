// The death entry: one death per night, none after a win, and its timed screens.
#include <gtest/gtest.h>

#include <limits>

#include "game/PrefKeys.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/randomDeath.h"
#include "tests/game/office/OfficeRig.h"

using office_test::Rig;

namespace {

// Counts by each object's own active flag. The entries are dereferenced unchecked, so the list
// must hold no empty references.
int shown(const std::vector<eng::Ref<eng::GameObject>>& list) {
    int n = 0;
    for (auto& o : list) n += o->activeSelf() ? 1 : 0;
    return n;
}

} // namespace

TEST(deathScream, ShowsTheDrawnScreamerAtOnceTheDeathScreenAtThreeSecondsAndCountsOnce) {
    Rig rig;
    rig.holdDrain();
    rig.frames(1);
    // Starts from 4 and not from nothing, so the 5 below proves that the death adds one to the
    // stored count.
    rig.world.prefs().setInt(pref::kDeathCount, 4);
    // Queued after the first frame, so no draw made in that frame can use it up. The value becomes
    // x and the index into screamers.
    rig.world.random().queueInt(2);
    rig.death->death();
    EXPECT_EQ(rig.death->x, 2);
    EXPECT_TRUE(rig.screamers[2]->activeSelf());
    EXPECT_EQ(shown(rig.death->screamers), 1);
    EXPECT_EQ(shown(rig.death->screamersStreet), 0);
    EXPECT_FALSE(rig.death->roomCanvas->activeSelf());
    EXPECT_FALSE(rig.death->totalCanvas->activeSelf());
    EXPECT_FALSE(rig.death->telephone->activeSelf());
    EXPECT_EQ(rig.deaths(), 5);
    // 177 frames, just before the three seconds are up. The 0.1 s further down crosses them, and
    // the death screen must appear and the sounds go silent within that gap.
    rig.seconds(2.95);
    EXPECT_FALSE(rig.death->death_UI->activeSelf());
    EXPECT_TRUE(rig.souns->activeSelf());
    rig.seconds(0.1);
    EXPECT_TRUE(rig.death->death_UI->activeSelf());
    EXPECT_FALSE(rig.souns->activeSelf());
}

TEST(deathScream, ASecondThreatWhileDyingIsIgnored) {
    Rig rig;
    rig.holdDrain();
    rig.frames(1);
    rig.death->death();
    rig.seconds(1.0);
    // The repeats come at 1 s, before the death screen, and at 6 s, well after it. Neither may
    // count another death or show another screamer.
    rig.death->death();
    rig.seconds(5.0);
    rig.death->death();
    EXPECT_EQ(rig.deaths(), 1);
    EXPECT_EQ(shown(rig.death->screamers), 1);
}

TEST(deathScream, ADeathAfterAWinChangesNothing) {
    Rig rig;
    rig.holdDrain();
    rig.frames(1);
    // A won night must stop death() before it changes anything: the count, the screamers, the
    // canvas and the dying state all stay as they were.
    rig.energy->winGame = true;
    rig.death->death();
    EXPECT_EQ(rig.deaths(), 0);
    EXPECT_EQ(shown(rig.death->screamers), 0);
    EXPECT_TRUE(rig.death->totalCanvas->activeSelf());
    EXPECT_FALSE(rig.death->dying());
}

TEST(deathScream, ADeathAtTheLargestCountKeepsIt) {
    Rig rig;
    rig.holdDrain();
    // Adding one to the largest int would overflow, which is undefined for signed numbers. The
    // count must stay put while the death itself still goes ahead.
    rig.world.prefs().setInt(pref::kDeathCount, std::numeric_limits<int>::max());
    rig.frames(1);
    rig.death->death();
    EXPECT_TRUE(rig.death->dying());
    EXPECT_EQ(rig.deaths(), std::numeric_limits<int>::max());
}

TEST(deathScream, ARaisedMonitorIsLoweredBeforeTheScreamer) {
    Rig rig;
    rig.holdDrain();
    rig.frames(1);
    // Raised by hand because the desk component is switched off in the rig. One call to death()
    // must clear the flag and also play kCloseTV on the RoomControls animator.
    rig.cctv->tv_bool = true;
    rig.death->death();
    EXPECT_FALSE(rig.cctv->tv_bool);
    EXPECT_EQ(rig.rc->cameraAnimator->currentState(), RoomControls::kCloseTV);
}

TEST(deathScream, TheDefenceModeShowsTheStreetScreamerOfTheSameDraw) {
    Rig rig;
    rig.holdDrain();
    // The rig has no DefensePelkoManag, so the test adds one, before the first frame so that it
    // starts along with the other managers.
    auto* defence = rig.world.create("DefensePelkoManag")->AddComponent<DefensePelkoManag>();
    rig.frames(1);
    defence->scream2 = true;
    // With scream2 set, the drawn 1 must pick screamersStreet[1] and leave the whole office list
    // hidden.
    rig.world.random().queueInt(1);
    rig.death->death();
    EXPECT_TRUE(rig.death->screamersStreet[1]->activeSelf());
    EXPECT_EQ(shown(rig.death->screamersStreet), 1);
    EXPECT_EQ(shown(rig.death->screamers), 0);
}

TEST(deathScream, AShortStreetListFallsBackToTheOfficeScreamer) {
    Rig rig;
    rig.holdDrain();
    auto* defence = rig.world.create("DefensePelkoManag")->AddComponent<DefensePelkoManag>();
    // Leaves only index 0, so the drawn 2 lies past the end of the street list. The office list
    // still has three entries, so screamers[2] must be shown and the gap logged.
    rig.death->screamersStreet.resize(1);
    rig.frames(1);
    defence->scream2 = true;
    rig.world.random().queueInt(2);
    rig.death->death();
    EXPECT_TRUE(rig.screamers[2]->activeSelf());
    EXPECT_TRUE(eng::Log::contains("screamersStreet 2 is missing"));
}

TEST(randomDeath, ShowsOneDrawnObjectAndTheFifthForTheWindow) {
    eng::World world;
    eng::Log::setEcho(false);
    auto* pick = world.create("randomDeath")->AddComponent<randomDeath>();
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* o = world.create("death" + std::to_string(i));
        o->SetActive(false);
        pick->death.push_back(o);
    }
    world.step(1.0 / 60.0);
    EXPECT_EQ(randomDeath::instance, pick);
    world.random().queueInt(3);
    pick->deathStart();
    EXPECT_EQ(shown(pick->death), 1);
    EXPECT_TRUE(pick->death[3]->activeSelf());
    // Takes no queued draw: it shows index 4, and the object shown by deathStart() stays on, hence
    // the count of two.
    pick->deathStartVexo();
    EXPECT_TRUE(pick->death[4]->activeSelf());
    EXPECT_EQ(shown(pick->death), 2);

    // Removes index 4, so the next call must log the gap and not read past the end. Clearing the
    // log first ties the message to that call.
    pick->death.resize(3);
    eng::Log::clear();
    pick->deathStartVexo();
    EXPECT_TRUE(eng::Log::contains("death 4 is missing"));
}

TEST(SaveManager, AdvancesTheStoredNight) {
    Rig rig;
    rig.frames(1);
    // Nothing is stored beforehand, so the first call must treat the night as 1 and store 2. The
    // field and the pref have to move together.
    for (int expected : {2, 3}) {
        rig.save->nextLvl();
        EXPECT_EQ(rig.world.prefs().getInt(pref::kSave, 0), expected);
        EXPECT_EQ(rig.save->currentLvl, expected);
    }
}

TEST(Managers, InstancesAreClearedWithTheirWorld) {
    {
        // The inner block destroys the world while the static instance pointers live on. Each must
        // be reset, or a later test in the same process would reach a destroyed manager.
        Rig rig;
        rig.frames(1);
        EXPECT_EQ(EnergyGG::instance, rig.energy);
        EXPECT_EQ(RoomControls::instance, rig.rc);
        EXPECT_EQ(lookTimer::instance, rig.look);
        EXPECT_EQ(deathScream::instance, rig.death);
        EXPECT_EQ(sound_Stop::instance, rig.silencer);
        EXPECT_EQ(SaveManager::instance, rig.save);
    }
    EXPECT_EQ(EnergyGG::instance, nullptr);
    EXPECT_EQ(RoomControls::instance, nullptr);
    EXPECT_EQ(lookTimer::instance, nullptr);
    EXPECT_EQ(deathScream::instance, nullptr);
    EXPECT_EQ(sound_Stop::instance, nullptr);
    EXPECT_EQ(SaveManager::instance, nullptr);
}
