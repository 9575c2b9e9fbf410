// A camera room on its own: its listener, its ambient roll and the Vorlan's figure.
#include <gtest/gtest.h>

#include <set>

#include "tests/game/cctv/CctvRig.h"
#include "tests/support/CaseName.h"

using cctv_test::Rig;

namespace {

// One scripted run of audchek: the first draw decides whether a sound comes, the second how long
// it waits, and sounds says what to expect.
struct Roll {
    const char* name;
    int a;        // 0..9: below 3 stays quiet
    int wait;     // whole seconds before the sound
    bool sounds;
};

class AmbientRoll : public ::testing::TestWithParam<Roll> {};
using testing_support::PrintTo;

} // namespace

TEST_P(AmbientRoll, ThreeInTenStayQuietTheRestPlayAfterWholeSeconds) {
    const Roll roll = GetParam();
    Rig rig(1);
    rig.frames(1);
    CameraView* view = rig.rooms[0].view;
    // The rig starts with its room cameras off, and audchek plays nothing for a room whose camera
    // is off.
    view->camera->setEnabled(true);
    // Queued in the order audchek draws: the decision, the wait, then the clip, where 2 stands for
    // room0_2.
    rig.world.random().queueInt(roll.a);
    rig.world.random().queueInt(roll.wait);
    rig.world.random().queueInt(2);
    view->audchek();
    EXPECT_TRUE(view->audList->enabled());

    if (roll.wait > 0) {
        // Stops three frames short of the wait to prove that the sound is not early; the 0.1 s
        // below then carries the clock past it. A wait of 1 s is checked at 0.95 s and 1.05 s.
        rig.seconds(roll.wait - 0.05);
        EXPECT_EQ(rig.played("room0_2"), 0);
    }
    // Quiet rolls get a full 3 s, longer than the longest wait used here, so a late sound would be
    // caught.
    rig.seconds(roll.sounds ? 0.1 : 3.0);
    EXPECT_EQ(rig.played("room0_2"), roll.sounds ? 1 : 0);
    if (roll.sounds) {
        EXPECT_EQ(view->audS->clip->name, "room0_2");
    }
}

INSTANTIATE_TEST_SUITE_P(CameraView, AmbientRoll,
                         ::testing::Values(Roll{"roll0_quiet", 0, 0, false}, Roll{"roll2_quiet", 2, 2, false},
                                           Roll{"roll3_atOnce", 3, 0, true}, Roll{"roll3_after1s", 3, 1, true},
                                           Roll{"roll9_after2s", 9, 2, true}),
                         testing_support::ByName{});

TEST(CameraView, ADisabledCameraSilencesTheRoomListener) {
    Rig rig(1);
    rig.frames(1);
    CameraView* view = rig.rooms[0].view;
    // Switched on by hand, so that audchek has something to turn off; the room camera is still
    // disabled from the rig's set-up.
    view->audList->setEnabled(true);
    rig.world.audio().clearRequests();
    view->audchek();
    EXPECT_FALSE(view->audList->enabled());
    rig.seconds(3.0);
    EXPECT_EQ(rig.world.audio().requests().size(), 0u);
}

TEST(CameraView, TheFirstNightPlaysOnlyTheFirstFourClipsLaterNightsAll) {
    for (int level : {1, 2}) {
        Rig rig(1);
        rig.frames(1);
        rig.cctv->day = level;
        CameraView* view = rig.rooms[0].view;
        view->camera->setEnabled(true);
        rig.world.audio().clearRequests();
        // Seven rolls in ten sound, so 300 rolls give about 210 plays. Spread over four or six
        // clips, the chance of one not being heard is negligible.
        for (int i = 0; i < 300; ++i) view->audchek();
        // Lets waits of up to two seconds run out. The requests are read instead of the source's
        // clip, since the single source holds just the latest one.
        rig.seconds(2.1);
        std::set<std::string> heard;
        for (auto& r : rig.world.audio().requests())
            if (r.kind == eng::AudioRequest::Kind::Play) heard.insert(r.clip);
        if (level == 1) {
            EXPECT_EQ(heard, (std::set<std::string>{"room0_0", "room0_1", "room0_2", "room0_3"}));
        } else {
            EXPECT_EQ(heard.size(), 6u) << "level " << level;
        }
    }
}

TEST(CameraView, ALevelBelowOnePlaysTheFirstClip) {
    Rig rig(1);
    rig.frames(1);
    rig.cctv->day = 0;
    CameraView* view = rig.rooms[0].view;
    view->camera->setEnabled(true);
    rig.world.random().queueInt(5);
    rig.world.random().queueInt(0);
    // No clip draw is queued, so room0_0 has to follow from the day value of 0 and not from a
    // lucky draw.
    view->audchek();
    rig.frames(2);
    EXPECT_EQ(rig.played("room0_0"), 1);
}

TEST(CameraView, VisibilityFollowsTheFigureAndPosesComeFromTheMarkers) {
    Rig rig(1);
    rig.frames(1);
    CameraView* view = rig.rooms[0].view;
    EXPECT_FALSE(view->VorlanVisible());
    view->VorlanVisible(true);
    EXPECT_TRUE(rig.rooms[0].figure->activeSelf());
    EXPECT_TRUE(view->VorlanVisible());

    rig.rooms[0].poses[1]->transform.localRotation = eng::Quat::euler(0.0f, 90.0f, 0.0f);
    // Picks the second marker, which the rig puts at x = 10 * 0 + 1 = 1 and z = 1 + 1 = 2; the
    // figure must take over its rotation as well as its position.
    rig.world.random().queueInt(1);
    view->ChangeVorlanPose();
    eng::Vec3 p = rig.rooms[0].figure->transform.position();
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.z, 2.0f);
    EXPECT_NEAR(rig.rooms[0].figure->transform.eulerAngles().y, 90.0f, 0.01f);
}
