// Sounds are made once a run: loading the office again hands its sources the very clips
// of the first load, and the bank never synthesises a sound twice.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ObjectPath.h"

namespace {

using testing_support::pathOf;

using Clips = std::map<std::string, const eng::AudioClip*>;

// Every clip the office holds, by the object or field holding it.
Clips officeClips(eng::World& world) {
    Clips out;
    for (eng::AudioSource* s : world.findObjectsOfType<eng::AudioSource>(true))
        if (s->clip) out[pathOf(s->gameObject())] = s->clip.get();
    if (CCTV::instance)
        for (std::size_t i = 0; i < CCTV::instance->telephoneSound.size(); ++i)
            out["CCTV.telephoneSound" + std::to_string(i)] = CCTV::instance->telephoneSound[i].get();
    return out;
}

TEST(SoundLoad, LoadingTheOfficeTwiceMakesEachSoundOnce) {
    testing_support::GameWorld game{60.0};
    game.world.prefs().setInt(pref::kSave, 2);
    game.load(scene::kOffice.index);
    game.frames(1);
    const Clips first = officeClips(game.world);
    ASSERT_FALSE(first.empty());
    game.load(scene::kMenu.index);
    game.frames(1);
    game.load(scene::kOffice.index);
    game.frames(1);
    const Clips second = officeClips(game.world);
    EXPECT_EQ(second.size(), first.size());
    for (const auto& [holder, clip] : first) {
        auto again = second.find(holder);
        ASSERT_NE(again, second.end()) << holder;
        EXPECT_EQ(again->second, clip) << holder << " was given a new clip";
    }
    int made = 0;
    for (const eng::SoundInfo& s : eng::SoundBank::sounds()) {
        EXPECT_LE(eng::SoundBank::shared().timesMade(s.name), 1) << s.name;
        made += eng::SoundBank::shared().timesMade(s.name);
    }
    EXPECT_GT(made, 0);
}

} // namespace
