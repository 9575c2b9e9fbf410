// What the office shows of the night's state, as a player reads it: the dark doorways, the
// controls' lamps, the usage bars, the wall clock, the power-out's dead controls, the
// ringing telephone, the night's number from the first frame, and a shriek under full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "scenes/look/ClockHand.h"
#include "scenes/look/UsageMeter.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {


class OfficeHonesty : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    void open(int night) {
        game.world.prefs().setInt(pref::kSave, night);
        game.load(kOffice);
        game.frames(1);
        CCTV::instance->otrav = true;
    }
    // `path` starts at any object of that name (the first), not only at a scene root.
    eng::GameObject* at(const std::string& path) {
        const std::size_t slash = path.find('/');
        eng::GameObject* first = game.find(path.substr(0, slash));
        return first && slash != std::string::npos ? first->findChild(path.substr(slash + 1)) : first;
    }
    bool shown(const std::string& path) {
        eng::GameObject* o = at(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    static bool drawn(eng::GameObject* figure, const char* part) {
        eng::GameObject* o = figure->findChild(part);
        EXPECT_NE(o, nullptr) << part;
        auto* r = o ? o->GetComponent<eng::MeshRenderer>() : nullptr;
        return r && r->enabled() && o->activeInHierarchy();
    }
};

// He stands in each doorway in turn: only its lamp shows him, the dark keeps his eyes, and a
// shut door keeps all of him.
TEST_F(OfficeHonesty, TheDoorwayShowsHimOnlyInItsLightAndNothingOfHimBehindAShutDoor) {
    open(2);
    struct Doorway {
        int index;
        void (RoomControls::*light)();
        void (RoomControls::*door)();
    };
    const Doorway doorways[] = {{0, &RoomControls::OnLeftLightClick, &RoomControls::OnLeftDoorClick},
                                {1, &RoomControls::OnRightLightClick, &RoomControls::OnRightDoorClick}};
    RoomControls* rc = RoomControls::instance;
    for (const Doorway& d : doorways) {
        SCOPED_TRACE(d.index);
        eng::GameObject* figure = CCTV::instance->vorlanAtDoors[static_cast<std::size_t>(d.index)];
        figure->SetActive(true);
        game.frames(1);
        ASSERT_TRUE(figure->activeInHierarchy());
        EXPECT_FALSE(drawn(figure, "body/upper/torso")) << "in the dark";
        EXPECT_FALSE(drawn(figure, "body/legLeft")) << "in the dark";
        EXPECT_TRUE(drawn(figure, "body/upper/head/eyeLeft")) << "his eyes in the dark";

        (rc->*d.light)();
        game.frames(1);
        EXPECT_TRUE(drawn(figure, "body/upper/torso")) << "in the lamp's light";
        EXPECT_TRUE(drawn(figure, "body/upper/head/skull")) << "in the lamp's light";

        (rc->*d.door)();
        game.frames(1);
        EXPECT_FALSE(drawn(figure, "body/upper/head/skull")) << "behind the shut door, lamp lit";
        EXPECT_FALSE(drawn(figure, "body/upper/head/eyeRight")) << "behind the shut door, lamp lit";

        (rc->*d.light)();
        game.seconds(0.7);  // the door takes a moment before it will move again
        (rc->*d.door)();
        game.frames(1);
        EXPECT_FALSE(drawn(figure, "body/upper/torso")) << "dark again once the door is up";
        EXPECT_TRUE(drawn(figure, "body/upper/head/eyeRight")) << "dark again once the door is up";
        figure->SetActive(false);
    }
}

// The switch's window glows while its lamp is lit, the door's lamp burns while it is shut.
TEST_F(OfficeHonesty, EachDoorControlShowsItsState) {
    open(2);
    RoomControls* rc = RoomControls::instance;
    EXPECT_FALSE(shown("leftLight/litMark"));
    EXPECT_FALSE(shown("rightDoor/shutMark"));
    rc->OnLeftLightClick();
    rc->OnRightDoorClick();
    game.seconds(0.7);
    EXPECT_TRUE(shown("leftLight/litMark"));
    EXPECT_TRUE(shown("rightDoor/shutMark"));
    EXPECT_FALSE(shown("rightLight/litMark"));
    EXPECT_FALSE(shown("leftDoor/shutMark"));
    rc->OnLeftLightClick();
    rc->OnRightDoorClick();
    game.seconds(0.4);
    EXPECT_FALSE(shown("leftLight/litMark"));
    EXPECT_FALSE(shown("rightDoor/shutMark"));
}

TEST_F(OfficeHonesty, TheUsageBarsCountTheDraw) {
    open(2);
    auto* meter = at("power")->GetComponent<scenes::look::UsageMeter>();
    ASSERT_NE(meter, nullptr);
    auto lit = [&] {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += shown("power/usageBar" + std::to_string(i) + "/lit") ? 1 : 0;
        return n;
    };
    // usage as the doors and lamps make it, and then beyond what the bars can show.
    const struct {
        int usage, bars;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {2, 2}, {1, 1}};
    for (const auto& c : cases) {
        EnergyGG::instance->usage = c.usage;
        game.frames(1);
        EXPECT_EQ(lit(), c.bars) << "usage " << c.usage;
    }
    // Through the controls themselves: one lamp and one door add a bar each.
    RoomControls::instance->OnLeftLightClick();
    RoomControls::instance->OnRightLightClick();
    game.frames(1);
    EXPECT_EQ(lit(), 3);
}

TEST_F(OfficeHonesty, TheWallClockHandFollowsTheHour) {
    open(2);
    eng::GameObject* hand = game.find("clockHand");
    ASSERT_NE(hand, nullptr);
    EnergyGG* clock = EnergyGG::instance;
    clock->timer_am = 0.0f;
    clock->speed_am = 1000.0f;  // held, so the hour stays as set
    // Where the hand's tip points on the wall: up at 12, towards the right door at 3, down at 6.
    const struct {
        int am;
        float x, y;
    } hours[] = {{12, 0, 1}, {1, 0.5f, 0.866f}, {3, 1, 0}, {5, 0.5f, -0.866f}, {6, 0, -1}};
    for (const auto& h : hours) {
        clock->am = h.am;
        game.frames(1);
        const eng::Vec3 tip = hand->transform.up();
        EXPECT_NEAR(tip.x, h.x, 0.02f) << h.am << " AM";
        EXPECT_NEAR(tip.y, h.y, 0.02f) << h.am << " AM";
    }
    // Half way through an hour, half way to the next.
    EXPECT_FLOAT_EQ(scenes::look::ClockHand::degrees(2, 0.5f), 75.0f);
    EXPECT_FLOAT_EQ(scenes::look::ClockHand::degrees(12, 0.0f), 0.0f);
}

TEST_F(OfficeHonesty, APowerOutOffersNoControlThatCannotAct) {
    open(2);
    EnergyGG* e = EnergyGG::instance;
    e->power = 1;
    e->timer_power = 100.0f;
    game.frames(2);
    ASSERT_TRUE(e->no_energy);
    EXPECT_FALSE(shown("OnOpenTVClick"));
    EXPECT_FALSE(shown("ShowRewardAdspower")) << "more power does not end a power-out";
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(shown("power/usageBar" + std::to_string(i) + "/lit")) << "nothing draws";
    // Turning to a door offers neither its hint nor, turning back, the monitor.
    ASSERT_TRUE(game.tap("OnLeftButtonClick"));
    game.seconds(0.6);
    EXPECT_FALSE(shown("leftButton"));
    ASSERT_TRUE(game.tap("OnRightButtonClick"));
    game.seconds(0.6);
    EXPECT_FALSE(shown("OnOpenTVClick"));
    ASSERT_TRUE(game.tap("OnRightButtonClick"));
    game.seconds(0.6);
    EXPECT_FALSE(shown("rightButton"));
    // A drink brings the power back, and with it what the facing offers.
    e->trueEnergy();
    game.frames(1);
    EXPECT_TRUE(shown("rightButton"));
    EXPECT_TRUE(shown("ShowRewardAdspower"));
}

// The power bonus is once a night: taken before a power-out, it does not come back after it.
TEST_F(OfficeHonesty, ATakenPowerBonusStaysGoneThroughAPowerOut) {
    open(2);
    EnergyGG* e = EnergyGG::instance;
    ASSERT_TRUE(game.tap("ShowRewardAdspower"));
    game.frames(1);
    ASSERT_FALSE(shown("ShowRewardAdspower"));
    e->power = 1;
    e->timer_power = 100.0f;
    game.frames(2);
    ASSERT_TRUE(e->no_energy);
    e->trueEnergy();
    game.frames(2);
    EXPECT_FALSE(shown("ShowRewardAdspower"));
}

// Every office button shows it is held: lighter than at rest, not a shade darker that a dark
// face would hide.
TEST_F(OfficeHonesty, OfficeButtonsLightUpWhilePressed) {
    open(2);
    for (const char* name : {"OnOpenTVClick", "OnLeftButtonClick", "OnRightButtonClick", "energyButton"}) {
        SCOPED_TRACE(name);
        eng::GameObject* o = game.find(name);
        ASSERT_NE(o, nullptr);
        auto* b = o->GetComponent<eng::Button>();
        auto* face = o->GetComponent<eng::Image>();
        ASSERT_TRUE(b && face);
        const eng::Color rest = face->color * b->colors.normal;
        const eng::Color held = face->color * b->colors.pressed;
        EXPECT_GT(held.r + held.g + held.b, 1.5f * (rest.r + rest.g + rest.b));
    }
}

TEST_F(OfficeHonesty, TheRingingTelephoneRattlesAndLightsTheDesk) {
    open(1);
    eng::GameObject* handset = at("telephone/handset");
    eng::GameObject* glow = at("telephone/callLamp/glow");
    ASSERT_TRUE(handset && glow);
    int glowing = 0;
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 60; ++i) {
        game.frames(2);
        glowing += glow->activeInHierarchy() ? 1 : 0;
        lowest = std::min(lowest, handset->transform.localPosition.y);
        highest = std::max(highest, handset->transform.localPosition.y);
    }
    EXPECT_GT(glowing, 10);
    EXPECT_LT(glowing, 50) << "it blinks";
    EXPECT_GT(highest - lowest, 0.003f);
    // Hung up, it rests where it lies and its light is out.
    ASSERT_TRUE(game.tap("telephone"));
    game.frames(2);
    const float rest = handset->transform.localPosition.y;
    game.seconds(1.0);
    EXPECT_FALSE(glow->activeInHierarchy());
    EXPECT_FLOAT_EQ(handset->transform.localPosition.y, rest);
}

TEST_F(OfficeHonesty, TheFirstFrameShowsTheNightsNumber) {
    for (int night : {1, 3, 5}) {
        SCOPED_TRACE(night);
        game.world.prefs().setInt(pref::kSave, night);
        game.load(kOffice);
        // Before any frame has run: what the first drawn frame shows.
        eng::GameObject* day = game.find("txt_day");
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->GetComponent<eng::Text>()->text, std::to_string(night));
        EXPECT_EQ(game.find("tutorButton")->activeInHierarchy(), night == 1);
    }
}

TEST_F(OfficeHonesty, TheScreamersShriekStaysUnderFullScale) {
    open(2);
    for (int v = 0; v < 3; ++v) {
        eng::GameObject* o = at("screamers" + std::to_string(v) + "/shriek");
        ASSERT_NE(o, nullptr);
        auto* s = o->GetComponent<eng::AudioSource>();
        ASSERT_TRUE(s && s->clip);
        float peak = 0.0f;
        for (float x : s->clip->samples) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak * s->volume, 0.5f) << "still a shriek";
        EXPECT_LT(peak * s->volume, 0.85f);
    }
}

} // namespace
