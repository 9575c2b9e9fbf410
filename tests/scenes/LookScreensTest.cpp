// The ends of a night as the player sees and hears them, and the sounds made for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/look/EndScreens.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/Screamer.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Language.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Legible.h"

namespace {

using namespace scenes::look;

// Gives each test a world with a canvas to build the screen under. The language keeper is set up
// before any screen is built, because the screens take their words from it.
class EndScreen : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    eng::GameObject* canvas = nullptr;
    void SetUp() override {
        // The screens' words come from the language keeper, as in every scene.
        scenes::kit::localization(game.world);
        canvas = game.world.create("endCanvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::RectTransform>()->fill();
    }
    // A missing path is recorded as a failure and then read as not shown, so the test goes on
    // instead of dereferencing null. The object's ancestors must be active too, so the screen has
    // to be switched on first.
    bool shown(eng::GameObject* root, const char* path) {
        eng::GameObject* o = root->findChild(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // Unlike shown(), this has no null check: the path must exist and carry a Text.
    float alpha(eng::GameObject* root, const char* path) { return root->findChild(path)->GetComponent<eng::Text>()->color.a; }
};

TEST_F(EndScreen, TheWinScreenRollsOverToSixWithTheChime) {
    eng::GameObject* win = buildWinScreen(game.world, canvas);
    EXPECT_EQ(win->name, "win_UI");
    // The screen is built switched off. The tests below turn it on and measure their times from
    // there.
    EXPECT_FALSE(win->activeSelf());
    auto* chime = win->findChild("chime")->GetComponent<eng::AudioSource>();
    win->SetActive(true);
    game.frames(1);
    EXPECT_TRUE(shown(win, "clockFive"));
    EXPECT_FALSE(shown(win, "clockSix"));
    EXPECT_FALSE(chime->isPlaying());
    // Stops just short of the rollover, and the next step of 0.2 lands just past it. The 0.1
    // either side leaves room for the frame already run and for frame rounding.
    game.seconds(kWinRolloverSeconds - 0.1);
    EXPECT_FALSE(chime->isPlaying());
    game.seconds(0.2);
    EXPECT_FALSE(shown(win, "clockFive"));
    EXPECT_TRUE(shown(win, "clockSix"));
    EXPECT_EQ(win->findChild("clockSix")->GetComponent<eng::Text>()->text, "6 AM");
    EXPECT_TRUE(chime->isPlaying());
    // Just after the rollover the line is still fading in; two seconds later it must be fully
    // opaque.
    EXPECT_LT(alpha(win, "survived"), 0.5f);
    game.seconds(2.0);
    EXPECT_NEAR(alpha(win, "survived"), 1.0f, 1e-4f);
}

TEST_F(EndScreen, TheDeathScreenTakesEveryTapAndFadesInOverADrone) {
    eng::GameObject* dead = buildDeathScreen(game.world, canvas);
    EXPECT_EQ(dead->name, "death_UI");
    EXPECT_FALSE(dead->activeSelf());
    EXPECT_TRUE(dead->findChild("backdrop")->GetComponent<eng::Image>()->raycastTarget);
    dead->SetActive(true);
    game.frames(1);
    EXPECT_TRUE(dead->findChild("drone")->GetComponent<eng::AudioSource>()->isPlaying());
    EXPECT_LT(alpha(dead, "title"), 0.2f);
    game.seconds(3.0);
    EXPECT_NEAR(alpha(dead, "title"), 1.0f, 1e-4f);
    // The path goes two levels down, to a child of "eyes".
    EXPECT_GT(dead->findChild("eyes/eyeLeft")->GetComponent<eng::Image>()->color.a, 0.9f);
}

// The words each end screen is read by are there, legible at 720p and inside the screen; so is
// any other text on them.
TEST_F(EndScreen, EveryTextIsLegibleAt720p) {
    game.world.setScreenSize(1280, 720);
    struct Screen {
        eng::GameObject* root;
        std::vector<const char*> texts;
    };
    const Screen screens[] = {{buildWinScreen(game.world, canvas), {"clockFive", "clockSix", "survived", "nextNight"}},
                              {buildDeathScreen(game.world, canvas), {"title", "subtitle", "returning"}}};
    // Switching a screen on is part of the check, since both are built inactive. The first loop
    // names the texts that must exist.
    for (const Screen& screen : screens) {
        screen.root->SetActive(true);
        for (const char* name : screen.texts)
            testing_support::expectLegible(game.world, screen.root->findChild(name), screen.root->name + "/" + name);
    }
    // Goes over the texts by type, so a line added to either screen later is checked without being
    // listed above.
    for (eng::Text* t : game.world.findObjectsOfType<eng::Text>(true))
        testing_support::expectLegible(game.world, t->gameObject(), t->gameObject()->name);
}

// The loudest sample regardless of sign, where 1.0 is full scale. An empty clip gives 0 and so
// fails the lower bounds below.
float peak(const eng::AudioClip& c) {
    float p = 0;
    for (float v : c.samples) p = std::max(p, std::fabs(v));
    return p;
}

TEST(LookSounds, AreAudibleWithoutClippingAndLastAsLongAsTheirMoment) {
    auto chime = chimeClip();
    EXPECT_GT(chime->length(), 2.5f);
    EXPECT_GT(peak(*chime), 0.2f);
    EXPECT_LE(peak(*chime), 1.0f);
    auto drone = droneClip();
    EXPECT_GT(peak(*drone), 0.05f);
    EXPECT_LE(peak(*drone), 1.0f);
    for (int v = 0; v < kScreamerVariants; ++v) {
        auto s = shriekClip(v);
        EXPECT_GT(peak(*s), 0.2f) << v;
        EXPECT_LE(peak(*s), 1.0f) << v;
        EXPECT_LT(s->length(), kScreamerSeconds) << "the shriek ends before the death screen";
    }
}

// Differing sample counts are enough to show that neighbouring variants are separate recordings.
// The last two checks compare pointers, not contents: a wrapped number must hand back the very
// same clip. Minus one is worth its own check because C++'s % leaves it negative.
TEST(LookSounds, EachScreamerShrieksInItsOwnVoiceAndNumbersWrap) {
    EXPECT_EQ(shriekClip(1)->name, "screamer");
    EXPECT_NE(shriekClip(0)->samples.size(), shriekClip(1)->samples.size());
    EXPECT_NE(shriekClip(1)->samples.size(), shriekClip(2)->samples.size());
    EXPECT_EQ(shriekClip(kScreamerVariants).get(), shriekClip(0).get());
    EXPECT_EQ(shriekClip(-1).get(), shriekClip(kScreamerVariants - 1).get());
}

} // namespace
