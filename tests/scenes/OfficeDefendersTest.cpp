// The defenders in the real office: the gift controls show in their door's view only, a gift
// is kicked out through its doorway with its sounds and is gone a little later, and both
// gifts given through the controls send him away.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "game/kitchen/OboronaPelkoVexo.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CCTV.h"
#include "game/office/deathScream.h"
#include "scenes/office/OfficeLayout.h"
#include "tests/support/CaseName.h"
#include "tests/scenes/FirstNightOffice.h"

namespace {

using testing_support::PrintTo;
namespace layout = scenes::office;

class Defenders : public testing_support::FirstNightOffice {
protected:
    void SetUp() override {
        FirstNightOffice::SetUp();
        ASSERT_NE(OboronaPelkoVexo::instance, nullptr);
    }
    // He reaches the doors from the last room and waits `wait` seconds; the kitchen holds a
    // pie and a tea.
    void heWaitsAtTheDoors(float wait) {
        CCTV& c = *CCTV::instance;
        c.otrav = false;
        c.idleDoorFrequency = {wait, wait};
        c.VorlanPosition(static_cast<int>(c.cameras.size()) - 1);
        game.world.random().queueInt(1);
        c.MoveVorlanRandomly();
        ASSERT_TRUE(c.vorlanWaiting);
        c.otrav = true;  // and takes no steps of his own
        Pirozhok::instance->pirogi_count = 1;
        Pirozhok::instance->chai_count = 1;
    }
    void turn(const char* control, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(game.tap(control));
            game.seconds(0.5);
        }
    }
};

TEST_F(Defenders, EachGiftControlShowsOnlyFacingItsDoor) {
    EXPECT_FALSE(active("kickingPelko"));
    EXPECT_FALSE(active("kickingVexo"));
    turn("OnLeftButtonClick", 1);
    EXPECT_TRUE(active("kickingPelko"));
    EXPECT_FALSE(active("kickingVexo"));
    turn("OnRightButtonClick", 2);
    EXPECT_FALSE(active("kickingPelko"));
    EXPECT_TRUE(active("kickingVexo"));
    turn("OnRightButtonClick", 1);
    EXPECT_FALSE(active("kickingPelko"));
    EXPECT_FALSE(active("kickingVexo"));
}

struct Door {
    const char* name;
    const char* turnControl;
    const char* giftControl;
    const char* copy;
    float side;
    bool pelko;
};

class KickedOut : public Defenders, public ::testing::WithParamInterface<Door> {};

// The copy leaves through the doorway's opening (between its jambs, under its lintel) while
// the defender kicks, and is gone some two seconds later.
TEST_P(KickedOut, TheGiftFliesThroughItsDoorwayAndIsGoneAfterItsTime) {
    const Door& d = GetParam();
    heWaitsAtTheDoors(30.0f);
    turn(d.turnControl, 1);
    ASSERT_TRUE(game.tap(d.giftControl));
    eng::Ref<eng::GameObject> copy = game.find(d.copy);
    ASSERT_NE(copy.get(), nullptr);
    OboronaPelkoVexo& defence = *OboronaPelkoVexo::instance;
    EXPECT_EQ((d.pelko ? defence.animPelko : defence.animVexo)->currentState(), OboronaPelkoVexo::kKick);
    EXPECT_EQ(game.world.audio().timesPlayed("kick"), 1);

    int frames = 0;  // since the throw
    bool crossed = false;
    for (; frames < 60 && !crossed; ++frames) {
        eng::Vec3 p = copy->transform.position();
        if (d.side * p.x > layout::kSideWallOuter) {
            crossed = true;
            EXPECT_GT(p.z, layout::kDoorZ - layout::kDoorwayWidth / 2);
            EXPECT_LT(p.z, layout::kDoorZ + layout::kDoorwayWidth / 2);
            EXPECT_GT(p.y, 0.0f);
            EXPECT_LT(p.y, layout::kDoorwayHeight);
        }
        game.frames(1);
    }
    EXPECT_TRUE(crossed) << "within a second";
    EXPECT_EQ(game.world.audio().timesPlayed("throw"), 1);  // as it flies
    game.frames(2 * 60 - frames);  // 2 s since the throw: it stopped colliding at 0.2 s
    EXPECT_NE(copy.get(), nullptr);
    game.seconds(0.25);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(game.find(d.copy), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Doors, KickedOut,
                         ::testing::Values(Door{"pieLeft", "OnLeftButtonClick", "kickingPelko", "bulletPirog(Clone)", -1.0f, true},
                                           Door{"teaRight", "OnRightButtonClick", "kickingVexo", "bulletChai(Clone)", 1.0f, false}),
                         testing_support::ByName{});

TEST_F(Defenders, APieAndATeaThroughTheControlsSendHimAway) {
    heWaitsAtTheDoors(6.0f);
    turn("OnLeftButtonClick", 1);
    ASSERT_TRUE(game.tap("kickingPelko"));
    turn("OnRightButtonClick", 2);
    ASSERT_TRUE(game.tap("kickingVexo"));
    EXPECT_TRUE(CCTV::instance->isHideGG);
    EXPECT_EQ(Pirozhok::instance->pirogi_count, 0);
    EXPECT_EQ(Pirozhok::instance->chai_count, 0);
    game.seconds(6.0);
    EXPECT_FALSE(deathScream::instance->dying());
    EXPECT_FALSE(CCTV::instance->vorlanWaiting);
}

} // namespace
