// The kitchen in the office scene, played through its controls: a batch of pies from the
// make-pies tap to the stock, the kettle, the energy drink and a power-out it rescues.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/podnosInstance.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/deathScream.h"
#include "scenes/office/OfficeKitchenLook.h"
#include "tests/support/CaseName.h"
#include "tests/support/GameWorld.h"
#include "tests/support/FrameStep.h"

namespace {

constexpr const char* kRefusal = "refusal";

class KitchenScene : public ::testing::Test {
protected:
    testing_support::GameWorld game{kFps};
    Pirozhok* k = nullptr;
    EnergyGG* e = nullptr;
    // The stock the scene starts the night with; what the kitchen makes comes on top.
    int piesAtStart = 0;
    int teaAtStart = 0;

    // The office of `night` with the Vorlan, the clock and the drain held still.
    void open(int night = 2, int sceneIndex = scene::kOffice.index) {
        game.world.prefs().setInt(pref::kSave, night);
        game.load(sceneIndex);
        game.frames(1);
        ASSERT_NE(Pirozhok::instance, nullptr);
        ASSERT_NE(podnosInstance::instance, nullptr);
        k = Pirozhok::instance;
        e = EnergyGG::instance;
        piesAtStart = k->pirogi_count;
        teaAtStart = k->chai_count;
        CCTV::instance->otrav = true;
        e->speed_am = 1e9f;
        e->speed_power = 1e9f;
    }
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    bool tap(const std::string& path) {
        EXPECT_TRUE(active(path)) << "tapping a hidden " << path;
        return game.tap(path);
    }
    // Turns the chair to the back wall and opens the kitchen from its hatch.
    void openKitchen() {
        if (!active("pirogButton")) {
            for (int i = 0; i < 2; ++i) {
                game.tap("OnLeftButtonClick");
                game.seconds(0.6);
            }
        }
        tap("pirogButton");
        ASSERT_TRUE(active("kitchenPanel"));
    }
    // Frames stepped until the predicate holds, in seconds; -1 if it never did.
    template <class P>
    double until(P pred, double limit) {
        for (long long f = 0; f <= static_cast<long long>(limit * kFps); ++f) {
            if (pred()) return static_cast<double>(f) * kFrame;
            game.frames(1);
        }
        return -1.0;
    }
    int shown(const std::vector<eng::Ref<eng::GameObject>>& list) {
        int n = 0;
        for (auto& o : list)
            if (o && o->activeInHierarchy()) ++n;
        return n;
    }
    int played(const std::string& clip) { return game.world.audio().timesPlayed(clip); }
    int refusals() { return played(kRefusal); }
    int storedMoney() { return game.world.prefs().getInt(pref::kMoney, 0); }
    bool officeView() { return k->cameraGG->enabled(); }
    // Steps until the oven's batch is out and taps it into the stock.
    void takeOut() {
        ASSERT_GT(until([&] { return active("dropButton"); }, 10.0), -1.0);
        tap("dropButton");
    }
};

// Every office has the kitchen, its look wired to it, and the night starts on the same stock:
// four cans and a few pies and teas for the first visit.
TEST_F(KitchenScene, NightStartsWithFourCansAndASmallStock) {
    int pies = -1, tea = -1;
    for (int index : {scene::kCustomNight.index, scene::kOffice.index}) {
        open(2, index);
        EXPECT_GT(k->pirogi_count, 0) << index;
        EXPECT_GT(k->chai_count, 0) << index;
        if (pies < 0) pies = k->pirogi_count, tea = k->chai_count;
        EXPECT_EQ(k->pirogi_count, pies) << index;
        EXPECT_EQ(k->chai_count, tea) << index;
        EXPECT_EQ(k->can_count, 4) << index;
        EXPECT_EQ(k->money, 0) << index;
        auto looks = game.world.findObjectsOfType<scenes::office::KitchenLook>();
        ASSERT_EQ(looks.size(), 1u) << index;
        const scenes::office::KitchenLook* look = looks.front();
        EXPECT_EQ(look->kitchen.get(), k);
        EXPECT_EQ(look->tray.get(), podnosInstance::instance);
        EXPECT_EQ(look->panel.get(), game.find("kitchenPanel"));
        EXPECT_EQ(look->hatch.get(), game.find("pirogButton"));
        EXPECT_EQ(look->makePies.get(), game.find("startLepka"));
        EXPECT_EQ(look->kettleButton.get(), game.find("startChainik"));
    }
    openKitchen();
    EXPECT_EQ(k->txt_total_count->text, std::to_string(pies));
    EXPECT_EQ(k->txt_count_ch->text, std::to_string(tea));
    EXPECT_EQ(k->txt_count_can->text, "4");
    EXPECT_EQ(k->money_txt->text, "0");
    // Turning away takes the panel with it.
    game.tap("OnLeftButtonClick");
    game.seconds(0.6);
    EXPECT_FALSE(active("kitchenPanel"));
}

// A full batch: pie i shows 1.5 + 0.5 i s after the tap, the twelfth ends moulding at 7 s,
// the tray has twelve at 8 s, the office view is back at 10 s and the kitchen is free at 12 s.
TEST_F(KitchenScene, FullBatchFollowsItsTimesToTheStock) {
    open();
    openKitchen();
    const int moneyBefore = storedMoney();
    k->startLepka();
    EXPECT_TRUE(active("ktLepka"));
    EXPECT_FALSE(officeView());
    game.frames(1);
    EXPECT_EQ(played("knead"), 1);
    EXPECT_FALSE(active("kitchenPanel"));
    EXPECT_FALSE(active("startLepka"));
    double t = kFrame;
    for (int i = 0; i < Pirozhok::kBatchSize; ++i) {
        const std::string pie = "pirog" + std::to_string(i);
        double dt = until([&] { return active(pie); }, 2.0);
        ASSERT_GE(dt, 0.0) << pie;
        t += dt;
        EXPECT_NEAR(t, 1.5 + 0.5 * i, 1.5 * kFrame) << pie;
        EXPECT_EQ(active("lepkaUI"), i + 1 < Pirozhok::kBatchSize);
        EXPECT_EQ(k->txt_count->text, std::to_string(i + 1));
    }
    EXPECT_FALSE(k->lepka) << "the twelfth pie ends moulding by itself";
    EXPECT_FALSE(active("lepkaUI"));
    EXPECT_TRUE(active("ktBake"));
    EXPECT_FALSE(active("ktLepka"));
    game.frames(1);
    EXPECT_EQ(played("oven"), 1);
    t += kFrame;

    t += until([&] { return shown(podnosInstance::instance->pirogi) > 0; }, 2.0);
    EXPECT_NEAR(t, 8.0, 2 * kFrame);
    EXPECT_EQ(shown(podnosInstance::instance->pirogi), 12);
    t += until([&] { return officeView(); }, 3.0);
    EXPECT_NEAR(t, 10.0, 2 * kFrame);
    game.frames(1);
    EXPECT_FALSE(active("ktBake"));
    EXPECT_TRUE(active("bakeUI"));
    EXPECT_TRUE(active("bakeLight"));
    EXPECT_TRUE(k->dontChange);
    t += until([&] { return !k->dontChange; }, 3.0);
    EXPECT_NEAR(t, 12.0, 3 * kFrame);

    takeOut();
    EXPECT_EQ(k->pirogi_count, piesAtStart + 12);
    EXPECT_EQ(k->money, 60);
    EXPECT_EQ(storedMoney(), moneyBefore + 60);
    EXPECT_FALSE(active("dropButton"));
    EXPECT_FALSE(active("bakeUI"));
    EXPECT_EQ(shown(k->pirog), 0);
    EXPECT_EQ(shown(podnosInstance::instance->pirogi), 0) << "the tray empties into the stock";
    openKitchen();
    EXPECT_TRUE(active("startLepka"));
    EXPECT_EQ(k->txt_total_count->text, std::to_string(piesAtStart + 12));
    EXPECT_EQ(k->money_txt->text, "60");
}

// The oven bar completes on its 250th tick, one a frame at 60 frames a second.
TEST_F(KitchenScene, OvenIsDoneOnItsTwoHundredFiftiethTick) {
    open();
    k->startLepka();
    ASSERT_GT(until([&] { return k->bake; }, 12.0), 0.0);
    const float first = k->bakeBar->fillAmount();
    int ticks = 1;
    while (k->bake && ticks < 400) {
        game.frames(1);
        ++ticks;
    }
    EXPECT_FLOAT_EQ(first, 0.004f);
    EXPECT_EQ(ticks, 250);
    EXPECT_EQ(k->bakeBar->fillAmount(), 1.0f);
    EXPECT_TRUE(active("dropButton"));
    EXPECT_FALSE(active("bakeLight"));
    EXPECT_TRUE(active("txt_baked_finish"));
    EXPECT_FALSE(active("txt_baked"));
}

TEST_F(KitchenScene, StopAfterThreePiesBakesAndPaysForThree) {
    open();
    game.world.prefs().setInt(pref::kMoney, 7);
    openKitchen();
    tap("startLepka");
    ASSERT_GT(until([&] { return k->bakeCount == 3; }, 4.0), 0.0);
    tap("stopped");
    EXPECT_FALSE(active("lepkaUI"));
    ASSERT_GT(until([&] { return shown(podnosInstance::instance->pirogi) > 0; }, 2.0), -1.0);
    EXPECT_EQ(shown(podnosInstance::instance->pirogi), 3);
    takeOut();
    EXPECT_EQ(k->pirogi_count, piesAtStart + 3);
    EXPECT_EQ(k->money, 15);
    EXPECT_EQ(k->money_txt->text, "15");
    EXPECT_EQ(storedMoney(), 22);
    // A second tap on where the take-out was pays nothing.
    k->givePirogi();
    EXPECT_EQ(k->pirogi_count, piesAtStart + 3);
    EXPECT_EQ(storedMoney(), 22);
}

// Six quick make-pies taps: the first starts the batch and the control goes; any start that
// still arrives is refused with the sound, in every stage until the batch is handed over.
TEST_F(KitchenScene, QuickMakePiesTapsMouldOneBatchOfTwelve) {
    open();
    openKitchen();
    tap("startLepka");
    EXPECT_FALSE(active("startLepka"));
    for (int i = 0; i < 5; ++i) game.tap("startLepka");  // hidden: nothing there takes them
    EXPECT_EQ(refusals(), 0);
    for (int i = 0; i < 5; ++i) k->startLepka();
    EXPECT_EQ(refusals(), 5);
    EXPECT_EQ(k->bakeCount, 0);

    ASSERT_GT(until([&] { return k->bake; }, 12.0), 0.0);
    EXPECT_EQ(k->bakeCount, 12);
    EXPECT_EQ(shown(k->pirog), 12);
    game.seconds(0.5);
    const float baked = k->bakeBar->fillAmount();
    k->startLepka();  // baking
    EXPECT_EQ(refusals(), 6);
    EXPECT_EQ(k->bakeBar->fillAmount(), baked) << "the batch stays in the oven";
    ASSERT_GT(until([&] { return active("dropButton"); }, 5.0), 0.0);
    k->startLepka();  // ready
    EXPECT_EQ(refusals(), 7);
    EXPECT_EQ(k->bakeCount, 12);
    tap("dropButton");
    EXPECT_EQ(k->pirogi_count, piesAtStart + 12);
}

// A start while another chain's cut-scene plays is refused as well.
TEST_F(KitchenScene, MakePiesIsRefusedWhileTheKettleIsGoingOn) {
    open();
    openKitchen();
    tap("startChainik");
    EXPECT_TRUE(k->dontChange);
    k->startLepka();
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(k->lepka);
    EXPECT_FALSE(active("ktLepka"));
}

// The kettle: on in a 5.5 s cut-scene, boiling from 4.5 s, the tea ready on the 1001st tick;
// pouring twice adds five cups once.
TEST_F(KitchenScene, KettleBoilsIntoFiveCupsOnce) {
    open();
    openKitchen();
    tap("startChainik");
    EXPECT_FALSE(active("kitchenPanel"));
    EXPECT_FALSE(active("startChainik"));
    EXPECT_TRUE(active("ktChainik"));
    EXPECT_TRUE(active("cameraChai"));
    EXPECT_EQ(played("kettle"), 1);
    EXPECT_FALSE(active("roomCanvas"));
    EXPECT_FALSE(officeView());
    EXPECT_GT(until([&] { return !active("chainik"); }, 1.5), 0.9);
    double on = until([&] { return k->chai; }, 5.0);
    EXPECT_NEAR(on, 3.5, 2 * kFrame);
    EXPECT_TRUE(active("chainik"));
    EXPECT_TRUE(k->chainikUI->activeSelf());
    // One kettle tick a frame from here; the frame boiling began may already hold the first.
    int ticks = k->chainikBar->fillAmount() > 0.0f ? 1 : 0;
    const auto tick = [&] {
        game.frames(1);
        ++ticks;
    };
    for (int f = 0; f <= 60; ++f) tick();
    EXPECT_FALSE(active("ktChainik")) << "the cut-scene ends a second after boiling begins";
    EXPECT_TRUE(officeView());
    EXPECT_TRUE(active("roomCanvas"));
    EXPECT_FALSE(k->dontChange);
    while (!active("dropButtonChai") && ticks < 1100) tick();
    EXPECT_EQ(ticks, 1001);
    EXPECT_EQ(k->chainikBar->fillAmount(), 1.0f);
    EXPECT_TRUE(active("parObj"));
    EXPECT_TRUE(active("txt_ch_finish"));
    EXPECT_FALSE(active("txt_ch"));

    tap("dropButtonChai");
    EXPECT_FALSE(active("dropButtonChai"));
    game.tap("dropButtonChai");
    k->giveChai();
    EXPECT_EQ(k->chai_count, teaAtStart + 5);
    EXPECT_EQ(k->txt_count_ch->text, std::to_string(teaAtStart + 5));
    EXPECT_FALSE(active("parObj"));
    EXPECT_FALSE(active("chainikUI"));
    EXPECT_EQ(k->chainikBar->fillAmount(), 0.0f);
    openKitchen();
    EXPECT_TRUE(active("startChainik"));
}

// A drink at power 40: a unit a tick from 1.13 s, ending on the tick that reaches 100; its
// control is away while drinking, so a second can is never spent on the same drink.
TEST_F(KitchenScene, DrinkTakesThePowerFromFortyToFull) {
    open();
    e->power = 40;
    openKitchen();
    const int cans = k->can_count;
    tap("buttonEnergy");
    EXPECT_EQ(k->can_count, cans - 1);
    EXPECT_EQ(k->txt_count_can->text, std::to_string(cans - 1));
    EXPECT_FALSE(active("buttonEnergy"));
    EXPECT_TRUE(active("buttonStopEnergy"));
    EXPECT_TRUE(active("ktEnergy"));
    EXPECT_FALSE(active("roomCanvas"));
    EXPECT_EQ(played("drink"), 1);
    k->startEnergy();
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(k->can_count, cans - 1);

    double first = until([&] { return e->power > 40; }, 2.0);
    EXPECT_NEAR(first, 1.13, kFrame);  // from the frame the finger lifted
    EXPECT_EQ(e->power, 41);
    double full = until([&] { return !k->energy; }, 10.0);
    EXPECT_NEAR(full, 59 * 0.13, 59 * kFrame);
    EXPECT_EQ(e->power, 100);
    EXPECT_EQ(e->text_power->text, "100");
    EXPECT_FALSE(active("buttonStopEnergy"));
    EXPECT_TRUE(active("camerastopEnergy"));
    EXPECT_NEAR(until([&] { return active("roomCanvas"); }, 2.0), 1.0, 2 * kFrame);
    EXPECT_TRUE(officeView());
    EXPECT_TRUE(k->dontChange);
    EXPECT_NEAR(until([&] { return !k->dontChange; }, 1.0), 0.5, 2 * kFrame);
    game.seconds(1.0);
    EXPECT_EQ(e->power, 100);
}

TEST_F(KitchenScene, StoppingADrinkAddsNoMore) {
    open();
    e->power = 40;
    openKitchen();
    tap("buttonEnergy");
    game.seconds(2.0);
    tap("buttonStopEnergy");
    const int stoppedAt = e->power;
    EXPECT_EQ(stoppedAt, 47);
    game.seconds(2.0);
    EXPECT_EQ(e->power, stoppedAt);
    EXPECT_FALSE(k->dontChange);
}

// Two chains at once: the drink ending first leaves the kitchen busy while the kettle's
// cut-scene still runs.
TEST_F(KitchenScene, BusyFlagWaitsForTheLastChain) {
    open();
    k->startEnergy();
    game.seconds(0.5);
    k->startChainik();
    k->stopEnergy();
    game.seconds(1.5 + 2 * kFrame);
    EXPECT_EQ(k->energyStage(), Pirozhok::EnergyStage::Idle);
    EXPECT_TRUE(k->dontChange) << "the kettle is still going on";
    EXPECT_GT(until([&] { return !k->dontChange; }, 5.0), 0.0);
    EXPECT_FALSE(active("ktChainik"));
}

TEST_F(KitchenScene, NoCanLeftIsRefused) {
    open();
    k->can_count = 0;
    k->startEnergy();
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(k->energy);
    EXPECT_FALSE(k->dontChange);
    EXPECT_TRUE(active("roomCanvas"));
}

// Night 5: the power runs out with the guard at the kitchen; a drink ends the power-out, and
// when the drain lands on the last unit while he drinks, the drink ends that one too.
TEST_F(KitchenScene, DrinkRescuesANightFivePowerOutForGood) {
    open(5);
    e->speed_power = 1.3f;
    openKitchen();
    e->power = 1;
    int outs = 0;
    bool wasOut = false;
    const auto watch = [&] {
        if (e->no_energy && !wasOut) ++outs;
        wasOut = e->no_energy;
        return false;
    };
    ASSERT_GT(until([&] { watch(); return e->no_energy; }, 3.0), 0.0);
    EXPECT_TRUE(active("room_death"));
    // Two seconds into the dark the drain is due again as soon as the power is back.
    for (int f = 0; f < 2 * 60; ++f) {
        watch();
        game.frames(1);
    }
    if (!active("kitchenPanel")) tap("pirogButton");
    tap("buttonEnergy");
    EXPECT_FALSE(e->no_energy);
    EXPECT_TRUE(active("room"));
    until([&] { return watch() || (!k->energy && e->power >= 100); }, 30.0);
    EXPECT_GE(outs, 2) << "the drain landed on the last unit during the drink";
    for (int f = 0; f < 8 * 60; ++f) {
        watch();
        game.frames(1);
    }
    EXPECT_FALSE(e->no_energy);
    EXPECT_FALSE(deathScream::instance->dying());
    EXPECT_EQ(game.world.prefs().getInt(pref::kDeathCount, 0), 0);
}

// A pie feeds the hunger bar and a cup the thirst bar, 0.2 each and only their own; with
// nothing in stock a feed is ignored without a sound.
struct FeedCase {
    const char* name;
    bool tea;
    const char* sound;
};
using testing_support::PrintTo;

class KitchenFeed : public KitchenScene, public ::testing::WithParamInterface<FeedCase> {
protected:
    int& stock(bool tea) { return tea ? k->chai_count : k->pirogi_count; }
    eng::Image* bar(bool thirst) { return (thirst ? CCTV::instance->zhazh_bar : CCTV::instance->golod_bar).get(); }
    void feed(bool tea) { tea ? k->chaiKorm() : k->korm(); }
};

TEST_P(KitchenFeed, OneFromStockRaisesItsOwnBar) {
    const FeedCase& c = GetParam();
    open();
    eng::Image* fed = bar(c.tea);
    eng::Image* other = bar(!c.tea);
    ASSERT_NE(fed, nullptr);
    ASSERT_NE(other, nullptr);
    fed->setFillAmount(0.5f);
    other->setFillAmount(0.5f);
    stock(c.tea) = 2;
    feed(c.tea);
    EXPECT_FLOAT_EQ(fed->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(other->fillAmount(), 0.5f);
    EXPECT_EQ(stock(c.tea), 1);
    EXPECT_EQ(played(c.sound), 1);
    stock(c.tea) = 0;
    feed(c.tea);
    EXPECT_FLOAT_EQ(fed->fillAmount(), 0.7f);
    EXPECT_EQ(stock(c.tea), 0);
    EXPECT_EQ(played(c.sound), 1);
    EXPECT_EQ(refusals(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stock, KitchenFeed,
                         ::testing::Values(FeedCase{"pie", false, "eat"}, FeedCase{"tea", true, "drink"}),
                         testing_support::ByName{});

} // namespace
