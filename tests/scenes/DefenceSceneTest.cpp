// The attacks in the real office: the warning at the night's draw, what ignoring or a refused
// start leads to, the prowlers coming across the yard to every start marker, the way back at
// the last kill with the night it restores, pies through the dying, and a won night.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/combat/AI.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "game/threats/TimerShkatulka.h"
#include "game/threats/VexoEnemy.h"
#include "game/weapons/Launch.h"
#include "game/weapons/Shooting.h"
#include "scenes/office/YardProwler.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::PrintTo;

constexpr double kDefenceFps = 30.0;
constexpr double kDefenceFrame = 1.0 / kDefenceFps;

class Defence : public ::testing::Test {
protected:
    testing_support::GameWorld game{kDefenceFps};
    double now = 0.0;  // seconds since the scene started

    // The office on `night`, with every other threat held still: the Vorlan, the bars, the
    // music box, the clock, the power and the intruder at the window.
    void open(int night, int scene = scene::kOffice.index, int custom = 0) {
        game.world.prefs().setInt(pref::kSave, night);
        if (custom > 0) game.world.prefs().setInt(pref::kCustom, custom);
        game.load(scene);
        game.frames(1);
        now = kDefenceFrame;
        ASSERT_NE(DefensePelkoManag::instance, nullptr);
        CCTV::instance->otrav = true;
        CCTV::instance->speedGolod = 0.0f;
        CCTV::instance->speedZhazh = 0.0f;
        TimerShkatulka::instance->speed_Stamina = 0.0f;
        EnergyGG::instance->speed_am = 1e9f;
        EnergyGG::instance->speed_power = 1e9f;
        VexoEnemy::instance->StopAllCoroutines();
    }
    // Every real draw from here on gives `v`, clamped into the range asked.
    void drawsAt(float v) {
        for (int i = 0; i < 4000; ++i) game.world.random().queueFloat(v);
    }
    template <class P>
    bool until(P pred, double limit) {
        for (double t = 0; t < limit; t += kDefenceFrame) {
            if (pred()) return true;
            step();
        }
        return pred();
    }
    void step() {
        game.frames(1);
        now += kDefenceFrame;
    }
    DefensePelkoManag& defence() { return *DefensePelkoManag::instance; }
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        return o && o->activeInHierarchy();
    }
    bool dying() { return deathScream::instance && deathScream::instance->dying(); }
    std::vector<AI*> running() {
        std::vector<AI*> out;
        for (AI* ai : game.world.findObjectsOfType<AI>())
            if (ai->gameObject()->activeInHierarchy() && !ai->death) out.push_back(ai);
        return out;
    }
    // A pie put straight onto the prowler's chest: hit at the next physics step.
    void hit(AI* ai) {
        eng::GameObject* pie = Shooting::instance->bulletTemplate();
        game.world.Instantiate(pie, ai->transform().position() + eng::Vec3{0, 1.0f, 0}, eng::Quat{});
    }
    // Which of the list's screamers shows, or -1.
    static int shownOf(const std::vector<eng::Ref<eng::GameObject>>& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->activeInHierarchy()) return static_cast<int>(i);
        return -1;
    }
    int street() { return shownOf(deathScream::instance->screamersStreet); }
    int office() { return shownOf(deathScream::instance->screamers); }
};

struct Draw {
    const char* name;
    int night;
    float drawn;    // what the generator is told to give
    float expected; // seconds after the scene's start: the draw within the night's interval
    int kills;
};

class WarningDraw : public Defence, public ::testing::WithParamInterface<Draw> {};

TEST_P(WarningDraw, TheWarningComesAtTheDrawWithinTheNightsInterval) {
    const Draw& d = GetParam();
    drawsAt(d.drawn);
    open(d.night);
    EXPECT_EQ(defence().targetKills, d.kills);
    ASSERT_TRUE(until([&] { return active("predupr"); }, d.expected + 1.0));
    EXPECT_GE(now, d.expected);
    EXPECT_LE(now, d.expected + 2 * kDefenceFrame);
    EXPECT_TRUE(active("buttonStart"));
    EXPECT_TRUE(game.world.audio().timesPlayed("yard_alarm") >= 1) << "heard as well as seen";
}

INSTANTIATE_TEST_SUITE_P(Nights, WarningDraw,
                         ::testing::Values(Draw{"night1BelowItsShortest", 1, 10.0f, 90.0f, 7},
                                           Draw{"night3AboveItsLongest", 3, 999.0f, 130.0f, 12},
                                           Draw{"night6Within", 6, 70.0f, 70.0f, 20}),
                         testing_support::ByName{});

struct Unanswered {
    const char* name;
    bool kitchenBusy;  // the start is pressed while a kitchen action runs, and refused
};

class Ignored : public Defence, public ::testing::WithParamInterface<Unanswered> {};

// Night 6's soonest warning (50 s); nobody goes out, and at timerWaiting the office's own
// screamer shows (the guard is inside).
TEST_P(Ignored, AnUnansweredWarningEndsInTheJumpscareAtTimerWaiting) {
    drawsAt(0.0f);
    open(6);
    ASSERT_TRUE(until([&] { return active("predupr"); }, 51.0));
    const double warned = now;
    if (GetParam().kitchenBusy) {
        Pirozhok::instance->dontChange = true;
        const int refusals = game.world.audio().timesPlayed("refusal");
        ASSERT_TRUE(game.tap("buttonStart"));
        now += 2 * kDefenceFrame;
        EXPECT_EQ(game.world.audio().timesPlayed("refusal"), refusals + 1);
        EXPECT_TRUE(active("predupr"));
        EXPECT_TRUE(active("buttonStart"));
        EXPECT_FALSE(active("playerController"));
    }
    const double wait = defence().timerWaiting;
    ASSERT_TRUE(until([&] { return now >= warned + wait - 2 * kDefenceFrame; }, wait));
    EXPECT_FALSE(dying());
    ASSERT_TRUE(until([&] { return dying(); }, 4 * kDefenceFrame));
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), 1);
    EXPECT_GE(office(), 0);
    EXPECT_EQ(street(), -1);
    EXPECT_FALSE(active("predupr"));
    EXPECT_FALSE(active("buttonStart"));
}

INSTANTIATE_TEST_SUITE_P(Starts, Ignored,
                         ::testing::Values(Unanswered{"neverPressed", false}, Unanswered{"refusedWhileTheKitchenIsBusy", true}),
                         testing_support::ByName{});

class Marker : public Defence, public ::testing::WithParamInterface<int> {};

// From whichever marker the guard starts, the prowlers find their way across the yard to him;
// the first to touch him brings on a street screamer, and the yard's controls, the warning's
// canvas and the office's go with the death.
TEST_P(Marker, AProwlerReachesTheGuardAndTheDeathShowsAStreetScreamer) {
    open(1);
    game.world.random().queueInt(GetParam());
    defence().startShoot();
    eng::GameObject* body = defence().playerController;
    eng::GameObject* marker = defence().startPosition[static_cast<std::size_t>(GetParam())];
    EXPECT_LT(eng::distance(body->transform.position(), marker->transform.position()), 0.01f);
    EXPECT_TRUE(active("playerControllerHud"));
    ASSERT_TRUE(until([&] { return dying(); }, 12.0));
    EXPECT_GE(street(), 0);
    EXPECT_EQ(office(), -1);
    EXPECT_FALSE(active("playerControllerHud"));
    EXPECT_FALSE(defence().playerController->findChild("cameraPivot/recoil/weaponMount")->activeInHierarchy())
        << "the launcher hangs over the screamer";
    EXPECT_FALSE(active("defenceCanvas"));
}

INSTANTIATE_TEST_SUITE_P(Yard, Marker, ::testing::Values(0, 1, 2));

TEST_F(Defence, GoingOutFadesTheOfficeControlsAndComingBackRestoresThem) {
    open(2);
    eng::CanvasGroup* hud = game.find("hud")->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(hud, nullptr);
    defence().startShoot();
    step();
    EXPECT_EQ(hud->alpha, 0.0f);
    EXPECT_FALSE(hud->interactable);
    EXPECT_FALSE(hud->blocksRaycasts);
    EXPECT_FALSE(active("roomCamera"));
    EXPECT_TRUE(active("playerController"));
    defence().exitShoot();
    step();
    EXPECT_EQ(hud->alpha, 1.0f);
    EXPECT_TRUE(hud->interactable);
    EXPECT_TRUE(active("roomCamera"));
    EXPECT_FALSE(active("playerController"));
    EXPECT_FALSE(active("playerControllerHud"));
}

// Out with the monitor up, the look field still takes the finger over the monitor's canvas.
TEST_F(Defence, GoingOutWithTheMonitorUpLeavesTheLookFieldOnTop) {
    open(2);
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    ASSERT_TRUE(until([&] { return active("gameCanvas") && CCTV::instance->allowInteractions; }, 3.0));
    defence().startShoot();
    step();
    EXPECT_FALSE(active("gameCanvas"));
    eng::GameObject* field = game.find("touchField");
    const auto centre = game.world.pointer().screenPointOf(field);
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(game.world.pointer().uiHit(*centre), field);
}

TEST_F(Defence, TheWayBackShowsExactlyAtTheLastKill) {
    open(1);
    defence().startShoot();
    const int target = defence().targetKills;
    for (int k = 0; k < target; ++k) {
        ASSERT_TRUE(until([&] { return !running().empty(); }, 4.0)) << "prowler " << k;
        EXPECT_FALSE(active("buttonExit")) << k;
        hit(running().front());
        ASSERT_TRUE(until([&] { return defence().kills == k + 1; }, 0.5)) << "prowler " << k;
        step();
    }
    EXPECT_TRUE(active("buttonExit"));
    EXPECT_TRUE(running().empty()) << "exactly the night's number came";
    ASSERT_TRUE(game.tap("buttonExit"));
    EXPECT_FALSE(active("playerController"));
    EXPECT_FALSE(dying());
}

struct WayBack {
    const char* name;
    int scene;
    int save;
    int custom;
    int day;  // of the Vorlan once back inside
};

class Back : public Defence, public ::testing::WithParamInterface<WayBack> {};

TEST_P(Back, TheWayBackRestoresTheStoryNight) {
    const WayBack& c = GetParam();
    open(c.save, c.scene, c.custom);
    defence().startShoot();
    EXPECT_EQ(CCTV::instance->day, 1) << "he moves as on night 1 while the guard is out";
    step();
    defence().exitShoot();
    EXPECT_EQ(CCTV::instance->day, c.day);
}

INSTANTIATE_TEST_SUITE_P(Nights, Back,
                         ::testing::Values(WayBack{"night5KeepsDay4", scene::kOffice.index, 5, 0, 4},
                                           WayBack{"night6Restores6", scene::kOffice.index, 6, 0, 6},
                                           WayBack{"customNight5RestoresTheSavedNight", scene::kCustomNight.index, 2, 5, 2}),
                         testing_support::ByName{});

// Two prowlers on the lane; the first is hit and goes down; a pie thrown through it towards
// the second passes its trigger without a second kill and downs the second.
TEST_F(Defence, APieThroughADyingProwlerFliesOnToTheNext) {
    open(1);
    defence().startShoot();
    ASSERT_TRUE(until([&] { return running().size() >= 2; }, 6.0));
    AI* first = running().front();
    AI* second = running().back();
    hit(first);
    ASSERT_TRUE(until([&] { return defence().kills == 1; }, 0.5));
    const int fall = first->anim->GetInteger(AI::kDeath);
    eng::Vec3 a = first->transform().position(), b = second->transform().position();
    eng::Vec3 along = eng::Vec3{b.x - a.x, 0, b.z - a.z}.normalized();
    eng::GameObject* muzzle = game.world.create("testMuzzle");
    muzzle->transform.localPosition = a - along * 1.5f + eng::Vec3{0, 1.0f, 0};
    muzzle->transform.localRotation = eng::Quat::lookRotation(along);
    launch(Shooting::instance->bulletTemplate(), muzzle->transform, static_cast<float>(Shooting::instance->SpeedAim));
    ASSERT_TRUE(until([&] { return second->death; }, 1.0));
    EXPECT_EQ(defence().kills, 2);
    EXPECT_EQ(first->anim->GetInteger(AI::kDeath), fall) << "the dying one fell once";
}

TEST_F(Defence, AfterTheWinNoProwlerKills) {
    open(1);
    defence().startShoot();
    EnergyGG::instance->gameWin();
    eng::GameObject* body = defence().playerController;
    ASSERT_TRUE(until(
        [&] {
            for (AI* ai : running())
                if (eng::distance(ai->transform().position(), body->transform.position()) < 1.0f) return true;
            return false;
        },
        8.0));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_FALSE(dying());
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), 0);
}

struct Fall {
    const char* name;
    int death;
};

class Falls : public Defence, public ::testing::WithParamInterface<Fall> {};

// The prowler runs until the "death" integer picks one of its four falls.
TEST_P(Falls, TheDeathParameterPicksTheFall) {
    open(1);
    defence().startShoot();
    ASSERT_TRUE(until([&] { return !running().empty(); }, 3.0));
    eng::Animator* anim = running().front()->anim;
    EXPECT_EQ(anim->currentState(), scenes::office::kProwlerRun);
    anim->SetInteger(AI::kDeath, GetParam().death);
    step();
    EXPECT_EQ(anim->currentState(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Prowler, Falls,
                         ::testing::Values(Fall{"death1", 1}, Fall{"death2", 2}, Fall{"death3", 3}, Fall{"death4", 4}),
                         testing_support::ByName{});

} // namespace
