// The arcade scene as the player meets it: entered from the menu, attackers out of the drains
// chasing over the navigation mesh, shots, bites, pick-ups, the death and its game-over panel,
// the way out, and the interstitial every two minutes of game time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/ambient/OlmekVoice.h"
#include "game/arcade/HpBar.h"
#include "game/arcade/LevelManager.h"
#include "game/arcade/SpawnerPelkos.h"
#include "game/arcade/TimerBonus.h"
#include "game/arcade/newAI.h"
#include "game/economy/InitDeal.h"
#include "game/menu/PauseMenu.h"
#include "game/weapons/ShootScriptMod.h"
#include "scenes/arcade/ArcadeAttackers.h"
#include "tests/support/CaseName.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::PrintTo;
constexpr int kArcade = scene::kArcade.index;
// Copies made by Instantiate carry "(Clone)" in their name, so this finds attackers in the yard
// and not the template they are copied from.
constexpr const char* kAttacker = "pelko(Clone)";
constexpr const char* kGameOver = "deathDruzhok(Clone)/gameOverCanvas/gameOverPanel";

// Holds a game world and the helpers that read it as a player would: by object name, bar fill,
// label text and sound. The frame rate is fixed at construction, 60 unless a derived fixture
// passes another.
class ArcadeScene : public ::testing::Test {
protected:
    explicit ArcadeScene(double fps = 60.0) : game(fps) {}
    testing_support::GameWorld game;

    // The first-start step comes before the load, and one frame runs after it, so tests begin with
    // a scene that has already been stepped. Preferences a test wants the scene to find must be
    // set before this call.
    void open() {
        testing_support::pastFirstStart(game.world);
        game.load(kArcade);
        game.frames(1);
    }
    std::vector<eng::GameObject*> attackers() {
        std::vector<eng::GameObject*> out;
        game.world.forEachObject([&](eng::GameObject* o) {
            // An object can be marked destroyed and still be visited, so the mark is checked as
            // well as the name and the active state.
            if (o->name == kAttacker && o->activeInHierarchy() && !o->destroyed()) out.push_back(o);
        });
        return out;
    }
    // Steps until `done` holds; the seconds it took, or -1 after `limit`.
    double until(const std::function<bool()>& done, double limit) {
        // The condition is asked before a frame is run, so 0 means it held already; callers
        // therefore test for >= 0. Frames are turned into seconds at 60 a second, which fits only
        // a fixture running at that rate: 90 frames give 1.5.
        for (int i = 0; i <= static_cast<int>(limit * 60); ++i) {
            if (done()) return i / 60.0;
            game.frames(1);
        }
        return -1;
    }
    eng::GameObject* player() { return game.find("Player1"); }
    // Counts the objects of that name within 1 m of the player, measured on the ground plane so
    // that height plays no part.
    int lyingAtThePlayer(const std::string& name) {
        int n = 0;
        game.world.forEachObject([&](eng::GameObject* o) {
            if (o->name != name || o->destroyed()) return;
            const eng::Vec3 d = o->transform.position() - playerAt();
            n += std::sqrt(d.x * d.x + d.z * d.z) < 1.0f;
        });
        return n;
    }
    eng::Vec3 playerAt() { return player()->transform.position(); }
    // No attacker comes or stays: the yard to the player alone.
    void clearTheYard() {
        // The cap goes far below zero before the attackers are removed, so no replacement comes in
        // the frame that follows.
        SpawnerPelkos::instance->maxCount = -1000000;
        for (eng::GameObject* a : attackers()) game.world.Destroy(a);
        game.frames(1);
    }
    // Places an attacker directly from the spawner's template, so it works after clearTheYard has
    // stopped the spawner. The frame run afterwards means the caller gets one that has been
    // stepped once.
    eng::GameObject* attackerAt(eng::Vec3 at) {
        eng::GameObject* a = game.world.Instantiate(SpawnerPelkos::instance->pelkoTemplate, at, {});
        game.frames(1);
        return a;
    }
    // Reads health off the bar the player sees; 1 is a full bar.
    float health() { return game.find("barhp")->GetComponent<eng::Image>()->fillAmount(); }
    // False for an object that does not exist as well as for a hidden one, so a negative check
    // alone does not prove that the object is there.
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        return o && o->activeInHierarchy();
    }
    // A missing object gives a text naming its path, so a failed comparison shows what was not
    // found instead of stopping the run on a null pointer.
    std::string text(const std::string& path) {
        eng::GameObject* o = game.find(path);
        return o ? o->GetComponent<eng::Text>()->text : "<missing " + path + ">";
    }
    bool playing(const std::string& path) {
        eng::GameObject* o = game.find(path);
        return o && o->GetComponent<eng::AudioSource>()->isPlaying();
    }
    float alpha(const char* indicator) { return game.find(indicator)->GetComponent<eng::CanvasGroup>()->alpha; }
    int stored(std::string_view key) { return game.world.prefs().getInt(key, 0); }
    // Presses or lifts at the fire button's place on screen. Both use finger 9, so the lift ends
    // the same touch the press began.
    void holdFire(bool down) {
        const eng::Vec2 at = game.world.pointer().screenPointOf(game.find("fireButton")).value_or(eng::Vec2{});
        if (down)
            game.world.input().fingerDown(9, at);
        else
            game.world.input().fingerUp(9, at);
    }
};

TEST_F(ArcadeScene, TheMenuButtonOpensTheYardWithThePlayerArmed) {
    testing_support::openMenuPastFirstStart(game);
    ASSERT_TRUE(game.tap("loadScene"));
    game.frames(1);
    EXPECT_EQ(game.world.activeSceneIndex(), kArcade);
    EXPECT_EQ(game.world.activeSceneName(), scene::kArcade.name);
    ASSERT_TRUE(active("Player1"));
    EXPECT_EQ(player()->tag, "Player1");
    EXPECT_TRUE(active("fireButton"));
    EXPECT_NE(ShootScriptMod::instance, nullptr);
}

// The three managers are asserted because the table below reads through them; a null one has to
// end the test first. The wires are only expected, so one run lists all that are unset.
TEST_F(ArcadeScene, EverythingTheFightNeedsIsWired) {
    open();
    HpBar* hp = HpBar::instance;
    LevelManager* level = LevelManager::instance;
    SpawnerPelkos* spawner = SpawnerPelkos::instance;
    ASSERT_NE(hp, nullptr);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(spawner, nullptr);
    const struct {
        const char* what;
        bool set;
    } wires[] = {
        {"HpBar.barhp", hp->barhp != nullptr},
        {"HpBar.controller", hp->controller != nullptr},
        {"HpBar.deathDruzhok", hp->deathDruzhok != nullptr},
        {"HpBar.uronPlane", hp->uronPlane != nullptr},
        {"HpBar.addHPPlane", hp->addHPPlane != nullptr},
        {"HpBar.deathPoint", hp->deathPoint != nullptr},
        {"HpBar.timebSize", hp->timebSize != nullptr},
        {"HpBar.timebSpeed", hp->timebSpeed != nullptr},
        {"HpBar.timebShet", hp->timebShet != nullptr},
        {"HpBar.smollPirog is the weapon's", hp->smollPirog == ShootScriptMod::instance->bullet},
        {"HpBar.biglPirog", hp->biglPirog != nullptr && hp->biglPirog != hp->smollPirog},
        {"HpBar.shitObject", hp->shitObject != nullptr},
        {"HpBar.shootScript is the weapon", hp->shootScript == ShootScriptMod::instance},
        {"HpBar.animGun", hp->animGun != nullptr},
        {"HpBar.aud", hp->aud != nullptr},
        {"LevelManager.txt_kill", level->txt_kill != nullptr},
        {"LevelManager.animKill", level->animKill != nullptr},
        {"LevelManager.txt_money", level->txt_money != nullptr},
        {"SpawnerPelkos.pelkoTemplate", spawner->pelkoTemplate != nullptr},
        {"SpawnerPelkos.bonysy: the four pick-ups", spawner->bonysy.size() == 4},
        {"six spawn points", spawner->ponts.size() == 6},
        {"newAI.anim", spawner->pelkoTemplate && spawner->pelkoTemplate->GetComponent<newAI>()->anim != nullptr},
        {"OlmekVoice", OlmekVoice::instance && OlmekVoice::instance->aud != nullptr && !OlmekVoice::instance->clips.empty()},
        {"InitDeal", InitDeal::instance != nullptr},
        {"a pause", game.world.findObjectsOfType<PauseMenu>().size() == 1},
    };
    for (const auto& w : wires) EXPECT_TRUE(w.set) << w.what;
    // Wherever the scatter puts a pick-up, from 15 m to the left of its point to 14 m to the
    // right, open asphalt lies under it: no car, post, container or fence in the way.
    for (eng::GameObject* p : game.world.findGameObjectsWithTag("point")) {
        // Tries whole metres, kOffsetFrom included and kOffsetTo not. The ray starts 10 m above
        // the spot and is 20 m long, so it reaches 10 m below it. It reports the first thing hit,
        // and anything standing on the asphalt would show up by its own name.
        for (int dx = SpawnerPelkos::kOffsetFrom; dx < SpawnerPelkos::kOffsetTo; ++dx) {
            const eng::Vec3 at = p->transform.position() + eng::Vec3{static_cast<float>(dx), 0, 0};
            eng::RaycastHit hit;
            ASSERT_TRUE(eng::Physics::Raycast({at + eng::Vec3{0, 10, 0}, {0, -1, 0}}, hit, 20.0f)) << p->name << " " << dx;
            EXPECT_EQ(hit.gameObject->name, "asphalt") << p->name << " " << dx;
        }
    }
}

TEST_F(ArcadeScene, AttackersComeOutOfTheDrainsAndRunDownThePlayer) {
    open();
    // Waits for the spawner itself to send one, unlike the tests that place an attacker by hand.
    ASSERT_GE(until([&] { return !attackers().empty(); }, 1.0), 0.0);
    eng::GameObject* a = attackers().front();
    auto* nav = a->GetComponent<eng::NavMeshAgent>();
    EXPECT_TRUE(nav->isOnNavMesh());
    EXPECT_FLOAT_EQ(nav->speed, scenes::arcade::kFight.agentSpeed);
    // Distance on the ground plane, taken afresh at each call because both the attacker and the
    // player may move.
    auto flat = [&] {
        eng::Vec3 d = a->transform.position() - playerAt();
        return std::sqrt(d.x * d.x + d.z * d.z);
    };
    const float start = flat();
    EXPECT_GT(start, 10.0f);
    // Two seconds must bring it more than 3 m closer: from 12 m away it has to be nearer than 9 m.
    game.seconds(2.0);
    EXPECT_LT(flat(), start - 3.0f);
    // It keeps coming until it stands within its reach and bites.
    EXPECT_GE(until([&] { return health() < 1.0f; }, 15.0), 0.0);
    // The first loss of health is caught in the frame it shows, so this distance is the one at the
    // bite.
    EXPECT_LT(flat(), 1.6f);
    EXPECT_TRUE(nav->isStopped());
}

TEST_F(ArcadeScene, AShotKillsAnAttackerAndCountsTenMoney) {
    open();
    clearTheYard();
    // 10 m is well beyond the 1.6 m within which the chase test sees a bite, so the shot has time
    // to land first.
    eng::GameObject* a = attackerAt(playerAt() + eng::Vec3{0, 0, 10});
    game.seconds(1.0);  // the weapon's start-up second
    holdFire(true);
    ASSERT_GE(until([&] { return LevelManager::instance->kills == 1; }, 4.0), 0.0);
    holdFire(false);
    EXPECT_TRUE(a->GetComponent<newAI>()->death);
    EXPECT_EQ(LevelManager::instance->money, 10);
    EXPECT_EQ(text("txt_kill"), "1");
    EXPECT_EQ(text("txt_money"), "10");
    // The counters and labels are right at once, but the animator's state is read only after
    // another frame.
    game.frames(1);
    EXPECT_EQ(LevelManager::instance->animKill->currentState(), LevelManager::kKillState);
    EXPECT_TRUE(active("moneyPlus"));
    // The path names the attacker by its clone name, which is unambiguous because the yard holds
    // just this one.
    EXPECT_TRUE(playing(std::string(kAttacker) + "/deathCry"));
    // It falls, lies there and is gone five seconds later; it counts once.
    game.seconds(5.1);
    EXPECT_TRUE(attackers().empty());
    EXPECT_EQ(LevelManager::instance->kills, 1);
}

TEST_F(ArcadeScene, ABiteFlashesRedAndIsHeard) {
    open();
    clearTheYard();
    // Placed inside biting distance, so the half second allowed below need not cover a chase.
    attackerAt(playerAt() + eng::Vec3{0, 0, 0.8f});
    ASSERT_GE(until([&] { return health() < 1.0f; }, 0.5), 0.0);
    // until looks at the bar before every frame, so the reading comes as soon as health drops and
    // must equal exactly one bite's damage.
    EXPECT_FLOAT_EQ(health(), 1.0f - scenes::arcade::kFight.damage);
    EXPECT_TRUE(active("uronPlane"));
    EXPECT_TRUE(playing("uronPlaneSound"));
    game.seconds(0.6);
    EXPECT_FALSE(active("uronPlane"));
}

// One kind of pick-up: its template's name, the indicator that counts it down, and a check that
// its effect is in force.
struct PickupCase {
    const char* name;
    const char* indicator;  // null: no countdown
    std::function<bool()> effect;
};

TEST_F(ArcadeScene, EachPickupStartsItsEffectAndItsIndicator) {
    open();
    clearTheYard();
    // Half the health is taken first, as the health pick-up could not be seen to work on a full
    // bar.
    HpBar::instance->hpMinus(0.5f);
    ShootScriptMod* gun = ShootScriptMod::instance;
    const PickupCase cases[] = {
        {"bonusHealth", nullptr, [&] { return health() == 1.0f && active("addHPPlane"); }},
        {"bonusRate", "timebSpeed", [&] { return gun->scorostrlenost == HpBar::kBonusRate; }},
        {"bonusBigPies", "timebSize", [&] { return gun->bullet == HpBar::instance->biglPirog; }},
        {"bonusShield", "timebShet", [&] { return active("shitObject"); }},
    };
    for (const PickupCase& c : cases) {
        eng::GameObject* tmpl = game.find("pickupTemplates/" + std::string(c.name));
        ASSERT_NE(tmpl, nullptr) << c.name;
        EXPECT_EQ(tmpl->tag, "bonus");
        // Laid a step ahead and started, then walked into.
        eng::GameObject* copy = game.world.Instantiate(tmpl, playerAt() + eng::Vec3{0, 0, 3}, {});
        game.frames(1);
        // Moved onto the player only after its first frame, so it meets the player as an object
        // already started. The 3 m it was laid at lies outside the 1 m that lyingAtThePlayer
        // searches, and a copy left at the player would be counted there.
        copy->transform.setPosition(playerAt());
        game.frames(2);
        EXPECT_EQ(lyingAtThePlayer(std::string(c.name) + "(Clone)"), 0) << c.name << " was not picked up";
        EXPECT_TRUE(c.effect()) << c.name;
        if (c.indicator) {
            EXPECT_EQ(alpha(c.indicator), 1.0f) << c.name;
        }
    }
    EXPECT_TRUE(playing("bonusStart"));
    // About ten seconds on, each countdown ends, is heard to end and undoes its bonus.
    ASSERT_GE(until([&] { return alpha("timebShet") == 0.0f; }, 10.5), 0.0);
    game.frames(1);
    for (const char* ended : {"timebSpeed", "timebSize", "timebShet"}) {
        EXPECT_EQ(alpha(ended), 0.0f) << ended;
        EXPECT_TRUE(playing(std::string(ended) + "End")) << ended;
    }
    // The indicators going dark is not enough: rate, pie and shield must be back as they were
    // before the pick-ups.
    EXPECT_EQ(gun->scorostrlenost, HpBar::kNormalRate);
    EXPECT_EQ(gun->bullet, HpBar::instance->smollPirog);
    EXPECT_FALSE(active("shitObject"));
}

TEST_F(ArcadeScene, TheShieldKillsAnAttackerItTouchesWithoutABite) {
    open();
    clearTheYard();
    HpBar::instance->sheetBonus();
    game.frames(1);
    // The shield is up before the attacker appears. At 1.6 m it starts at the edge of the distance
    // the chase test allows for a bite, so the shield can touch it first.
    eng::GameObject* a = attackerAt(playerAt() + eng::Vec3{1.6f, 0, 0});
    ASSERT_GE(until([&] { return a->GetComponent<newAI>()->death; }, 0.5), 0.0);
    // A death by the shield counts as a kill just as a shot does, and the full bar shows that no
    // bite got in.
    EXPECT_EQ(LevelManager::instance->kills, 1);
    EXPECT_EQ(health(), 1.0f);
}

// One way for a run to end: the record saved beforehand, the kills of the run, the record expected
// afterwards, the button pressed and the scene it leads to. The expected record is the larger of
// the first two: 3 and 5 give 5, 9 and 5 give 9.
struct EndCase {
    int storedRecord;
    int kills;
    int shownRecord;
    const char* button;
    int next;
};
// Serves both as the test's name and as its printed value, for example record3kills5thenloadInd5.
// GoogleTest takes only letters, digits and underscores in such names, so a button name with other
// signs would not do.
std::string caseName(const EndCase& c) {
    return "record" + std::to_string(c.storedRecord) + "kills" + std::to_string(c.kills) + "then" + c.button;
}
void PrintTo(const EndCase& c, std::ostream* os) { *os << caseName(c); }

class ArcadeEnd : public ArcadeScene, public ::testing::WithParamInterface<EndCase> {};

// The run ends at the death: the game-over panel shows the kills and the record, banks the
// money and the record once, and its buttons lead on.
TEST_P(ArcadeEnd, DeathShowsTheScoreAndRecordAndBanksOnce) {
    const EndCase& c = GetParam();
    constexpr int kSavedMoney = 100;
    // Saved before open, so the scene loads with an earlier record and a purse of 100 in place.
    game.world.prefs().setInt(pref::kScore, c.storedRecord);
    game.world.prefs().setInt(pref::kMoney, kSavedMoney);
    open();
    clearTheYard();
    // Set by hand after the yard is empty, so no stray kill changes the sums. Money follows the
    // ten a kill earns: 5 kills make 50, and 150 must be stored after the death.
    LevelManager::instance->kills = c.kills;
    LevelManager::instance->money = 10 * c.kills;
    EXPECT_FALSE(active("deathDruzhok(Clone)"));
    // Takes a full bar in one go, which ends the run without needing an attacker.
    HpBar::instance->hpMinus(1.0f);
    game.frames(2);
    EXPECT_FALSE(active("Player1"));
    EXPECT_FALSE(active("fireButton"));
    ASSERT_TRUE(active(kGameOver)) << "no game-over panel";
    EXPECT_TRUE(active("deathDruzhok(Clone)/deathView/deathCamera"));
    EXPECT_TRUE(playing("deathDruzhok(Clone)/gameOverSound"));
    EXPECT_EQ(text(std::string(kGameOver) + "/txt_score"), std::to_string(c.kills));
    EXPECT_EQ(text(std::string(kGameOver) + "/txt_scoreRecord"), std::to_string(c.shownRecord));
    EXPECT_EQ(stored(pref::kScore), c.shownRecord);
    EXPECT_EQ(stored(pref::kMoney), kSavedMoney + 10 * c.kills);
    // Three more seconds on the panel, and later the change of scene, must leave the stored sum
    // alone; banking again would turn 150 into 200.
    game.seconds(3.0);
    EXPECT_EQ(stored(pref::kMoney), kSavedMoney + 10 * c.kills);
    ASSERT_TRUE(game.tap(std::string(kGameOver) + "/" + c.button));
    game.frames(1);
    EXPECT_EQ(game.world.activeSceneIndex(), c.next);
    EXPECT_EQ(stored(pref::kMoney), kSavedMoney + 10 * c.kills);
    EXPECT_EQ(stored(pref::kScore), c.shownRecord);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ArcadeEnd,
                         ::testing::Values(EndCase{3, 5, 5, "loadInd5", kArcade}, EndCase{9, 5, 9, "loadInd0", 0}),
                         [](const ::testing::TestParamInfo<EndCase>& i) { return caseName(i.param); });

// Two minutes of game time at a coarse frame step, to keep the sanitizer build quick.
constexpr double kAdvertFps = 15.0;
// Runs the same scene at 15 frames a second. The test counts its own frames, because until assumes
// 60.
class ArcadeAdverts : public ArcadeScene {
protected:
    ArcadeAdverts() : ArcadeScene(kAdvertFps) {}
};

// Two minutes of game time into the run the interstitial comes, the pause holding it and the
// death not stopping it; and nothing in two minutes of the fight reports a missing reference.
TEST_F(ArcadeAdverts, TheInterstitialComesAtTwoMinutesOfGameTime) {
    // Asks the ad service how often an interstitial was shown, so the loop below can stop at the
    // first one.
    auto shown = [&] { return game.world.ads().count("show", eng::AdKind::Interstitial); };
    open();
    // Cleared after the load, so the search at the end covers only messages from the run itself.
    eng::Log::clear();
    game.seconds(10.0);
    ASSERT_TRUE(game.tap("pauseOn"));
    game.seconds(30.0);
    ASSERT_TRUE(game.tap("pauseOff"));
    HpBar::instance->hpMinus(1.0f);
    int frames = 0;
    // Gives up after 2250 frames, 150 s at this rate, so an advert that never comes fails the
    // assertion below instead of hanging the test.
    while (shown() == 0 && frames < 150 * kAdvertFps) {
        game.frames(1);
        ++frames;
    }
    ASSERT_EQ(shown(), 1);
    // 10 s, the frames of the pausing tap, none while paused, then the rest.
    EXPECT_NEAR(10.0 + (2 + frames) / kAdvertFps, 120.0, 0.1);
    for (const std::string& line : eng::Log::lines()) {
        EXPECT_EQ(line.find("is missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("Animator on"), std::string::npos) << line;
    }
}

} // namespace
