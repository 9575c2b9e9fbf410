// The threats with parts of their scene missing: each missing piece is logged once however
// long the night runs, nothing plays and nothing crashes. The scene tests make sure the real
// office has them all.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/threats/TimerShkatulka.h"
#include "game/threats/VexoEnemy.h"
#include "scenes/look/WindowVisit.h"
#include "tests/support/TestSeed.h"

namespace {

class Faults : public ::testing::Test {
protected:
    eng::World world;
    Faults() {
        eng::Log::setEcho(false);
        eng::Log::clear();
        world.random().seed(testing_support::testSeed());
    }
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) world.step(1.0 / 60);
    }
};

// A melody source with no clips, no panel and no warning: the box still runs its cycles on
// its level, says once what it lacks, and its control does nothing.
TEST_F(Faults, MusicBoxWithoutItsPartsLogsEachOnceAndPlaysNothing) {
    auto* box = world.create("box")->AddComponent<TimerShkatulka>();
    box->aud = world.create("aud")->AddComponent<eng::AudioSource>();
    box->timerImage = world.create("level")->AddComponent<eng::Image>();
    box->timerImage->setFillAmount(0.5f);
    box->speed_Stamina = 0.0f;
    seconds(0.1);
    box->pointDown();
    box->pointUp();
    seconds(3.0);
    box->pointDown();
    box->pointUp();
    EXPECT_EQ(eng::Log::count("clips 0 is missing"), 1);
    EXPECT_EQ(eng::Log::count("canv is missing"), 1);
    EXPECT_EQ(eng::Log::count("pods is missing"), 1);
    EXPECT_FALSE(box->ispointUp);
    EXPECT_TRUE(world.audio().requests().empty());
    EXPECT_EQ(box->timerImage->fillAmount(), 0.5f);
}

// An intruder whose night cannot be read (no desk) never comes, and says so once.
TEST_F(Faults, IntruderWithoutTheDeskStaysAwayAndSaysSoOnce) {
    auto* vexo = world.create("vexo")->AddComponent<VexoEnemy>();
    seconds(1.0);
    vexo->hpMinusVexo();
    EXPECT_EQ(eng::Log::count("CCTV is missing"), 1);
    EXPECT_EQ(vexo->hpVexo, 5);
}

// The window's look with no glass to play on: a hit and a visit sound nothing and are
// reported once each.
TEST_F(Faults, WindowWithoutItsGlassSoundsNothing) {
    auto* figure = world.create("figure");
    figure->SetActive(false);
    auto* visit = world.create("window")->AddComponent<scenes::look::WindowVisit>();
    visit->figure = figure;
    seconds(0.1);
    for (int i = 0; i < 3; ++i) {
        figure->SetActive(true);
        seconds(0.1);
        visit->hit();
        figure->SetActive(false);
        seconds(0.1);
    }
    EXPECT_EQ(eng::Log::count("glass is missing"), 1);
    EXPECT_TRUE(world.audio().requests().empty());
}

} // namespace
