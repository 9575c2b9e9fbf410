// A reference the scene left unset: one log line per component and name, then silence.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Drives a component whose reference may be unset or dead through need, then reads the static Log
// for what was reported. The lamp counts a lighting just when need lets it through, so lit and the
// log together tell whether a call was refused and whether the refusal was announced.
struct Lamp : Behaviour<Lamp> {
    Ref<GameObject> bulb;
    int lit = 0;
    void light() {
        if (GameObject* b = need(bulb, "bulb")) {
            b->SetActive(true);
            ++lit;
        }
    }
};

class MissingReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        // The log is shared by the whole process, so lines from an earlier test would spoil the
        // exact counts.
        Log::clear();
    }
    World world;
};

TEST_F(MissingReferenceTest, ReportedOnceNamingTheComponentItsObjectAndTheField) {
    auto* lamp = world.create("deskLamp")->AddComponent<Lamp>();
    for (int i = 0; i < 3; ++i) lamp->light();
    EXPECT_EQ(lamp->lit, 0);
    ASSERT_EQ(Log::count("bulb"), 1);
    EXPECT_TRUE(Log::contains("Lamp on 'deskLamp': bulb is missing"));
}

TEST_F(MissingReferenceTest, EachComponentAndEachNameHasItsOwnReport) {
    auto* a = world.create("a")->AddComponent<Lamp>();
    auto* b = world.create("b")->AddComponent<Lamp>();
    a->light();
    b->light();
    // need also takes a plain condition. This is a new name on a component that has already
    // reported its bulb, so it earns one more line; the repeat earns none.
    a->need(false, "cord");
    a->need(false, "cord");
    EXPECT_EQ(Log::count("bulb is missing"), 2);
    EXPECT_EQ(Log::count("cord is missing"), 1);
}

TEST_F(MissingReferenceTest, AReferenceWhoseObjectWasDestroyedCountsAsMissing) {
    auto* lamp = world.create("deskLamp")->AddComponent<Lamp>();
    GameObject* bulb = world.create("bulb");
    bulb->SetActive(false);
    lamp->bulb = bulb;
    lamp->light();
    EXPECT_EQ(lamp->lit, 1);
    // A hidden bulb still counts as present.
    EXPECT_TRUE(Log::lines().empty());
    world.Destroy(bulb);
    world.step(1.0 / 60);
    lamp->light();
    EXPECT_EQ(lamp->lit, 1);
    EXPECT_EQ(Log::count("bulb is missing"), 1);
}

} // namespace
