// The tray, its trigger and the pick-up, with a kitchen of plain objects; and a kitchen whose
// scene left a bar or a pie out, which reports it once and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/PodnosInstanceTrig.h"
#include "game/kitchen/podbor.h"
#include "game/kitchen/podnosInstance.h"
#include "tests/support/CaseName.h"

namespace {

class KitchenRig {
public:
    eng::World world;
    Pirozhok* kitchen = nullptr;
    podnosInstance* tray = nullptr;
    std::vector<eng::GameObject*> pies;

    explicit KitchenRig(int bakeCount = 0) {
        eng::Log::setEcho(false);
        eng::Log::clear();
        eng::GameObject* root = world.create("Kitchen");
        kitchen = root->AddComponent<Pirozhok>();
        kitchen->bakeCount = bakeCount;
        tray = root->AddComponent<podnosInstance>();
        for (int i = 0; i < Pirozhok::kBatchSize; ++i) {
            pies.push_back(world.create("pirogi" + std::to_string(i), root));
            pies.back()->SetActive(false);
            tray->pirogi.push_back(pies.back());
        }
    }
    int shown() const {
        int n = 0;
        for (eng::GameObject* p : pies) n += p->activeSelf() ? 1 : 0;
        return n;
    }
    eng::Collider* body(const std::string& tag) {
        eng::GameObject* o = world.create("body" + tag);
        o->tag = tag;
        return o->AddComponent<eng::BoxCollider>();
    }
};

TEST(KitchenTray, StartsShowingTheBatchInTheKitchen) {
    KitchenRig rig(4);
    rig.world.step(1.0 / 60.0);
    EXPECT_EQ(rig.tray->pirozhkiCount, 4);
    EXPECT_EQ(rig.shown(), 4);
}

TEST(KitchenTray, UpdateFollowsTheBatchBothWays) {
    KitchenRig rig(9);
    rig.world.step(1.0 / 60.0);
    rig.kitchen->bakeCount = 2;
    rig.tray->PirogUpdate();
    EXPECT_EQ(rig.shown(), 2);
    EXPECT_TRUE(rig.pies[1]->activeSelf());
    EXPECT_FALSE(rig.pies[2]->activeSelf());
    rig.kitchen->bakeCount = 0;
    rig.tray->PirogUpdate();
    EXPECT_EQ(rig.shown(), 0);
}

// Only the player's body counts for the tray's trigger and the pick-up.
struct TagCase {
    const char* name;  // the tag of the body that walks in
    bool counts;
};
using testing_support::PrintTo;

class KitchenTriggers : public ::testing::TestWithParam<TagCase> {};

TEST_P(KitchenTriggers, OnlyThePlayerBodyCounts) {
    const TagCase& c = GetParam();
    KitchenRig rig(3);
    rig.world.step(1.0 / 60.0);
    auto* trig = rig.world.create("trayTrigger")->AddComponent<PodnosInstanceTrig>();
    auto* pick = rig.world.create("pickUp")->AddComponent<podbor>();
    eng::GameObject* taken = rig.world.create("taken");
    pick->obj.push_back(taken);
    rig.kitchen->bakeCount = 0;

    eng::Collider* other = rig.body(c.name);
    trig->OnTriggerEnter(other);
    pick->OnTriggerEnter(other);
    EXPECT_EQ(rig.shown(), c.counts ? 0 : 3);
    EXPECT_EQ(taken->activeSelf(), !c.counts);
    pick->OnTriggerEnter(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tags, KitchenTriggers,
                         ::testing::Values(TagCase{"Player", true}, TagCase{"Player1", false}, TagCase{"Bullet", false},
                                           TagCase{"Untagged", false}),
                         testing_support::ByName{});

// No pie bar in the scene: a batch reports it once however many ticks ask, and no pie shows.
TEST(KitchenBadScene, MissingPieBarIsReportedOnceAndMouldsNothing) {
    KitchenRig rig;
    rig.world.step(1.0 / 60.0);
    rig.kitchen->startLepka();
    for (int f = 0; f < 3 * 60; ++f) rig.world.step(1.0 / 60.0);
    EXPECT_EQ(eng::Log::count("pirogBar"), 1);
    EXPECT_EQ(rig.kitchen->bakeCount, 0);
}

// A scene with fewer than twelve pies: the batch stops at twelve all the same, and the
// missing entries are reported once instead of reached for.
TEST(KitchenBadScene, ShortPieListIsReportedOnceAndNeverOverrun) {
    KitchenRig rig;
    std::vector<eng::GameObject*> moulded;
    for (int i = 0; i < 5; ++i) {
        moulded.push_back(rig.world.create("pirog" + std::to_string(i)));
        moulded.back()->SetActive(false);
        rig.kitchen->pirog.push_back(moulded.back());
    }
    auto* bar = rig.world.create("pirogBar")->AddComponent<eng::Image>();
    rig.kitchen->pirogBar = bar;
    rig.world.step(1.0 / 60.0);
    rig.kitchen->startLepka();
    for (int f = 0; f < 8 * 60; ++f) rig.world.step(1.0 / 60.0);
    EXPECT_EQ(rig.kitchen->bakeCount, 12);
    for (eng::GameObject* p : moulded) EXPECT_TRUE(p->activeSelf());
    EXPECT_EQ(rig.shown(), 12) << "the tray has all twelve";
    EXPECT_EQ(eng::Log::count("pirog entry"), 1);
    EXPECT_FALSE(rig.kitchen->lepka);
}

} // namespace
