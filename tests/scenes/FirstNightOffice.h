#pragma once
// Night 1's office one frame in, its clock held so no test ends in the win and its music box
// held so none ends in its silence.
#include <gtest/gtest.h>

#include <string>

#include "game/SceneIds.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/threats/TimerShkatulka.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

class FirstNightOffice : public ::testing::Test {
protected:
    GameWorld game;

    void SetUp() override {
        game.load(scene::kOffice.index);
        game.frames(1);
        ASSERT_NE(CCTV::instance, nullptr);
        ASSERT_NE(Pirozhok::instance, nullptr);
        EnergyGG::instance->speed_am = 1e9f;
        ASSERT_NE(TimerShkatulka::instance, nullptr);
        TimerShkatulka::instance->speed_Stamina = 0.0f;
    }
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
};

} // namespace testing_support
