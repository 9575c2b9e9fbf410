// The walk to work: what the way is wired to, and the guard walked by the move stick from the
// bus stop to the office door, which opens the office on night 1.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/ambient/otcr.h"
#include "game/ambient/otrcPodbCam.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/podbor.h"
#include "game/kitchen/podnosInstance.h"
#include "game/menu/LoadLevelTrig.h"
#include "game/menu/LoadManager.h"
#include "game/menu/StartGame.h"
#include "game/office/CCTV.h"
#include "scenes/firstnight/FirstNightLayout.h"
#include "tests/support/GameWorld.h"
#include "tests/support/FrameStep.h"

namespace {

namespace way = scenes::firstnight;
constexpr double kLongestWalk = 90.0;  // seconds: far more than the way takes

class WalkToWork : public ::testing::Test {
protected:
    testing_support::GameWorld game{kFps};

    eng::GameObject* body() { return game.world.findWithTag("Player"); }
    eng::Camera* camera(const std::string& path) {
        eng::GameObject* o = game.find(path);
        return o ? o->GetComponent<eng::Camera>() : nullptr;
    }
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // Holds the move stick pushed fully forward, as a thumb would.
    void holdStick() {
        stick_ = game.world.pointer().screenPointOf(game.find("moveStick")).value_or(eng::Vec2{});
        game.world.input().fingerDown(kStickFinger, stick_);
        game.frames(1);
        game.world.input().fingerMove(kStickFinger, stick_ + eng::Vec2{0.0f, kStickPush});
    }
    // Walks on the held stick until the body is past z or the scene has changed.
    void walkTo(float z) {
        for (long long f = 0; f < static_cast<long long>(kLongestWalk * kFps); ++f) {
            if (game.world.activeSceneIndex() != scene::kFirstNight.index) return;
            eng::GameObject* b = body();
            ASSERT_NE(b, nullptr);
            if (b->transform.position().z >= z) return;
            game.frames(1);
        }
        ADD_FAILURE() << "the body never got past z = " << z;
    }
    // A second finger drags across the look field by dx, dy pixels and lifts.
    void glance(float dx, float dy) {
        const eng::Vec2 at = game.world.pointer().screenPointOf(game.find("touchField")).value_or(eng::Vec2{});
        game.world.input().fingerDown(kLookFinger, at);
        game.frames(1);
        game.world.input().fingerMove(kLookFinger, at + eng::Vec2{dx, dy});
        game.frames(1);
        game.world.input().fingerUp(kLookFinger, at + eng::Vec2{dx, dy});
        game.frames(1);
    }
    float yaw() {
        const eng::Vec3 f = body()->transform.forward();
        return std::atan2(f.x, f.z) * eng::kRad2Deg;
    }

private:
    static constexpr int kStickFinger = 1;
    static constexpr int kLookFinger = 2;
    static constexpr float kStickPush = 200.0f;  // pixels: past the stick's whole range
    eng::Vec2 stick_;
};

class FirstNightWalk : public WalkToWork {
protected:
    void SetUp() override {
        eng::Log::clear();
        game.load(scene::kFirstNight.index);
        game.frames(1);
    }
};

TEST_F(FirstNightWalk, EveryZoneIsWiredToWhatItShowsHidesOrSwitches) {
    std::vector<otcr*> reveals = game.world.findObjectsOfType<otcr>(true);
    EXPECT_GE(reveals.size(), 3u);  // the street door, the glimpse, the tray's sound
    for (otcr* r : reveals) {
        EXPECT_FALSE(r->obj.empty()) << r->gameObject()->name;
        for (auto& o : r->obj) {
            ASSERT_NE(o.get(), nullptr) << r->gameObject()->name;
            EXPECT_FALSE(o->activeInHierarchy()) << o->name << " shows before its zone is entered";
        }
    }
    for (podbor* p : game.world.findObjectsOfType<podbor>(true)) {
        EXPECT_FALSE(p->obj.empty()) << p->gameObject()->name;
        for (auto& o : p->obj) EXPECT_NE(o.get(), nullptr) << p->gameObject()->name;
    }
    std::vector<otrcPodbCam*> cuts = game.world.findObjectsOfType<otrcPodbCam>(true);
    ASSERT_EQ(cuts.size(), 2u);
    for (otrcPodbCam* c : cuts) {
        ASSERT_EQ(c->otcrCam.size(), 1u);
        ASSERT_EQ(c->podbrCam.size(), 1u);
        EXPECT_NE(c->otcrCam[0].get(), nullptr);
        EXPECT_NE(c->podbrCam[0].get(), nullptr);
    }
    // The cut goes out to one camera and comes back to the one it left.
    EXPECT_EQ(cuts[0]->otcrCam[0].get(), cuts[1]->podbrCam[0].get());
    EXPECT_EQ(cuts[0]->podbrCam[0].get(), cuts[1]->otcrCam[0].get());

    std::vector<LoadLevelTrig*> doors = game.world.findObjectsOfType<LoadLevelTrig>(true);
    ASSERT_EQ(doors.size(), 1u);
    EXPECT_EQ(doors[0]->sceneIndex, scene::kOffice.index);

    ASSERT_NE(body(), nullptr);
    EXPECT_NE(body()->GetComponent<eng::CharacterController>(), nullptr);
    ASSERT_NE(podnosInstance::instance, nullptr);
    EXPECT_GE(podnosInstance::instance->pirogi.size(), static_cast<std::size_t>(Pirozhok::kBatchSize));
}

TEST_F(FirstNightWalk, StandingStillReportsNothingMissingAndLeavesNoOneInTheDoorway) {
    game.seconds(20.0);
    for (const std::string& line : eng::Log::lines()) EXPECT_EQ(line.find("is missing"), std::string::npos) << line;
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kFirstNight.index);
    EXPECT_FALSE(active("vorlanGlimpse"));
    EXPECT_TRUE(active("pirogi0"));
}

// The way in order: the street door shuts behind, he shows at the corridor's end, the view
// cuts to the corridor's camera and back with him gone, the pies leave the tray, the office opens.
TEST_F(FirstNightWalk, TheWayShowsEachMomentInTurnAndEndsInTheOfficeOnNightOne) {
    eng::Camera* view = camera("Player/cameraPivot/recoil/headBob/camera");
    eng::Camera* cut = camera("corridorCamera");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(view->enabled());
    EXPECT_FALSE(cut->enabled());

    holdStick();
    walkTo(way::kPorchZone + 1.0f);
    EXPECT_TRUE(active("streetDoor"));
    EXPECT_TRUE(game.find("streetDoorSlam")->GetComponent<eng::AudioSource>()->isPlaying());

    walkTo(way::kRevealZone + 1.0f);
    EXPECT_TRUE(active("vorlanGlimpse"));
    // A look at the doors on either side and back, still walking.
    const float ahead = yaw();
    glance(-120.0f, 0.0f);
    EXPECT_GT(std::fabs(yaw() - ahead), 5.0f) << "the drag turned nothing";
    glance(120.0f, 0.0f);
    EXPECT_NEAR(yaw(), ahead, 0.5f);

    walkTo(way::kCutZone + 1.0f);
    EXPECT_TRUE(cut->enabled());
    EXPECT_FALSE(view->enabled());
    EXPECT_FALSE(active("vorlanGlimpse"));

    walkTo(way::kCutBackZone + 1.0f);
    EXPECT_TRUE(view->enabled());
    EXPECT_FALSE(cut->enabled());
    EXPECT_FALSE(active("vorlanGlimpse"));

    EXPECT_TRUE(active("pirogi0"));
    walkTo(way::kTrayZ);
    for (auto& pie : podnosInstance::instance->pirogi) EXPECT_FALSE(pie->activeInHierarchy()) << pie->name;
    EXPECT_TRUE(game.find("trayPickup")->GetComponent<eng::AudioSource>()->isPlaying());

    walkTo(1000.0f);
    game.frames(1);
    ASSERT_EQ(game.world.activeSceneIndex(), scene::kOffice.index);
    ASSERT_NE(CCTV::instance, nullptr);
    EXPECT_FALSE(CCTV::instance->customday);
    EXPECT_EQ(CCTV::instance->day, 1);
    for (const std::string& line : eng::Log::lines()) EXPECT_EQ(line.find("is missing"), std::string::npos) << line;
}

// Nothing but the store passes between scenes: the pies taken from the tray are the walk's
// own, and the office's kitchen starts with its usual stock.
TEST_F(FirstNightWalk, PiesTakenOnTheWayLeaveTheOfficeStockAsItStarts) {
    holdStick();
    walkTo(1000.0f);
    game.frames(1);
    ASSERT_EQ(game.world.activeSceneIndex(), scene::kOffice.index);
    ASSERT_NE(Pirozhok::instance, nullptr);
    const int afterWalk = Pirozhok::instance->pirogi_count;

    game.load(scene::kOffice.index);
    game.frames(1);
    ASSERT_NE(Pirozhok::instance, nullptr);
    EXPECT_EQ(afterWalk, Pirozhok::instance->pirogi_count);
}

// Every way into a new story's first night goes through the walk, and the office it opens
// plays night 1 whatever the store held of an earlier try.
struct WayIn {
    const char* name;
    void (*take)();
    int storedNight;  // 0: nothing stored
    int storedDeaths;
    int deathsAfter;
};

void PrintTo(const WayIn& c, std::ostream* os) {
    *os << c.name;
}

void resumes() {
    LoadManager::instance->resumeGame();
}
void startsANewGame() {
    LoadManager::instance->newGame();
}
void startsTheStory() {
    eng::World::current().create("start")->AddComponent<StartGame>()->newGame();
}

class WaysIn : public WalkToWork, public ::testing::WithParamInterface<WayIn> {};

TEST_P(WaysIn, EachWalksToTheOfficeOnNightOne) {
    const WayIn& c = GetParam();
    if (c.storedNight > 0) game.world.prefs().setInt(pref::kSave, c.storedNight);
    if (c.storedDeaths > 0) game.world.prefs().setInt(pref::kDeathCount, c.storedDeaths);
    game.load(scene::kMenu.index);
    game.frames(1);
    ASSERT_NE(LoadManager::instance, nullptr);
    c.take();
    for (int f = 0; f < 10 * kFps && game.world.activeSceneIndex() != scene::kFirstNight.index; ++f) game.frames(1);
    ASSERT_EQ(game.world.activeSceneIndex(), scene::kFirstNight.index);
    game.frames(1);
    holdStick();
    walkTo(1000.0f);
    game.frames(1);
    ASSERT_EQ(game.world.activeSceneIndex(), scene::kOffice.index);
    ASSERT_NE(CCTV::instance, nullptr);
    EXPECT_EQ(CCTV::instance->day, 1);
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), c.deathsAfter);
}

INSTANTIATE_TEST_SUITE_P(Menu, WaysIn,
                         ::testing::Values(WayIn{"resumeOnAFreshStore", resumes, 0, 0, 0},
                                           WayIn{"resumeAfterALostFirstNight", resumes, 1, 2, 2},
                                           WayIn{"newGameOnAFreshStore", startsANewGame, 0, 0, 0},
                                           WayIn{"newGameAfterALostFirstNight", startsANewGame, 1, 2, 0},
                                           WayIn{"startGameKeepsTheDeaths", startsTheStory, 1, 3, 3}),
                         [](const ::testing::TestParamInfo<WayIn>& info) { return info.param.name; });

} // namespace
