// A steady frame of the game allocates nothing: the office held on night 2 and the menu,
// past their start-up. What happens now and then (a sequence started, a panel shown) may.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "tests/support/CountingNew.h"
#include "tests/support/GameWorld.h"

namespace {

constexpr int kFrames = 600;

TEST(SteadyFrame, AllocatesNothingInTheOfficeOrTheMenu) {
    for (SceneId id : {scene::kOffice, scene::kMenu}) {
        SCOPED_TRACE(id.name);
        testing_support::GameWorld game;
        game.world.setService<eng::PrefStore>(eng::PrefStore::memory());
        game.world.prefs().setInt(pref::kSave, 2);
        game.load(id.index);
        game.frames(1);
        if (id.index == scene::kOffice.index) {
            ASSERT_TRUE(CCTV::instance && EnergyGG::instance);
            // Neither the hour, the power nor the Vorlan may end the night here.
            EnergyGG::instance->speed_am = 1e9f;
            EnergyGG::instance->speed_power = 1e9f;
            CCTV::instance->otrav = true;
        }
        game.seconds(3);

        auto& counted = testsupport::allocations();
        std::vector<long> perFrame;
        for (int i = 0; i < kFrames; ++i) {
            counted.count = 0;
            counted.on = true;
            game.frames(1);
            counted.on = false;
            perFrame.push_back(counted.count.load());
        }
        ASSERT_EQ(game.world.activeSceneIndex(), id.index);
        const long total = [&] {
            long t = 0;
            for (long n : perFrame) t += n;
            return t;
        }();
        const long framesThatAllocated = std::count_if(perFrame.begin(), perFrame.end(), [](long n) { return n > 0; });
        // One allocation every frame would be 600 frames.
        EXPECT_LE(framesThatAllocated, kFrames / 20) << total << " allocations in " << kFrames << " frames";
    }
}

} // namespace
