// The menu's security tablet as it opens: the static between the lowered tablet and its
// views is on screen, as on the office monitor.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/SceneIds.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {

constexpr double kOpeningSeconds = 1.5;  // the tablet's raise and its static, with room to spare

class MenuTabletTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    void SetUp() override {
        testing_support::pastFirstStart(game.world);
        game.load(kMenu);
        game.frames(1);
    }
    eng::GameObject* noise() { return game.find("noise"); }
};

TEST_F(MenuTabletTest, TheStaticShowsWhileTheTabletOpens) {
    eng::GameObject* n = noise();
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->activeInHierarchy());
    ASSERT_TRUE(game.tap("Open"));
    int framesShown = 0;
    bool viewsBeforeStatic = false;
    for (int frame = 0; frame < static_cast<int>(kOpeningSeconds * 60); ++frame) {
        game.frames(1);
        if (n->activeInHierarchy()) ++framesShown;
        if (framesShown == 0 && game.find("cam_tab")->activeInHierarchy()) viewsBeforeStatic = true;
    }
    EXPECT_GT(framesShown, 0) << "the static never reached the screen";
    EXPECT_FALSE(viewsBeforeStatic) << "the views showed before the static";
    // Over, once the views are up.
    EXPECT_FALSE(n->activeInHierarchy());
    EXPECT_TRUE(game.find("cam_tab")->activeInHierarchy());
}

TEST_F(MenuTabletTest, TheStaticCoversTheRaisedTabletsScreen) {
    eng::GameObject* n = noise();
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(game.tap("Open"));
    game.seconds(1.3);
    const eng::Rect screen = game.find("cam_tab")->GetComponent<eng::RectTransform>()->screenRect();
    const eng::Rect hiss = n->GetComponent<eng::RectTransform>()->screenRect();
    EXPECT_NEAR(hiss.x, screen.x, 0.5f);
    EXPECT_NEAR(hiss.y, screen.y, 0.5f);
    EXPECT_NEAR(hiss.w, screen.w, 0.5f);
    EXPECT_NEAR(hiss.h, screen.h, 0.5f);
}

// Which of the tablet's rooms has its camera running; -1 none, -2 more than one.
int liveRoom(testing_support::GameWorld& game) {
    int live = -1;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* room = game.find("tabletRoom" + std::to_string(i));
        EXPECT_NE(room, nullptr);
        if (!room) continue;
        for (eng::GameObject* part : room->children())
            if (auto* cam = part->GetComponent<eng::Camera>(); cam && cam->isActiveAndEnabled()) live = live == -1 ? i : -2;
    }
    return live;
}

TEST_F(MenuTabletTest, TheRaisedTabletShowsTheChosenRoomLiveAndNothingWhileDown) {
    EXPECT_EQ(liveRoom(game), -1) << "a room is drawn under the menu";
    ASSERT_TRUE(game.tap("Open"));
    game.seconds(kOpeningSeconds);
    EXPECT_EQ(liveRoom(game), 0);
    for (int view : {2, 1, 3}) {
        ASSERT_TRUE(game.tap("ToggleCamera" + std::to_string(view)));
        EXPECT_EQ(liveRoom(game), view);
    }
    // Nothing of the menu shows through the tablet's screen while it is up.
    EXPECT_FALSE(game.find("mainColumn")->activeInHierarchy());
    ASSERT_TRUE(game.tap("Close"));
    EXPECT_EQ(liveRoom(game), -1);
    EXPECT_TRUE(game.find("mainColumn")->activeInHierarchy());
}

// The live camera of the raised tablet, or null.
eng::Camera* liveCamera(testing_support::GameWorld& game) {
    const int live = liveRoom(game);
    if (live < 0) return nullptr;
    for (eng::GameObject* part : game.find("tabletRoom" + std::to_string(live))->children())
        if (auto* cam = part->GetComponent<eng::Camera>(); cam && cam->isActiveAndEnabled()) return cam;
    return nullptr;
}

// Each view is its room's whole picture drawn inside the tablet's screen, whatever the
// window's shape, not a crop of a full-screen picture behind the tablet's body.
TEST_F(MenuTabletTest, EachViewIsItsCamerasWholePictureInsideTheScreen) {
    ASSERT_TRUE(game.tap("Open"));
    game.seconds(kOpeningSeconds);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        game.world.setScreenSize(w, h);
        for (int view : {1, 3, 0}) {
            ASSERT_TRUE(game.tap("ToggleCamera" + std::to_string(view)));
            game.frames(1);
            eng::Camera* cam = liveCamera(game);
            ASSERT_NE(cam, nullptr);
            EXPECT_FALSE(cam->wholeTarget());
            const eng::Rect screen = game.find("cam_tab")->GetComponent<eng::RectTransform>()->screenRect();
            const eng::PixelRect px = cam->pixelRect(w, h);
            EXPECT_NEAR(px.x, screen.x, 1.0f);
            EXPECT_NEAR(px.y, screen.y, 1.0f);
            EXPECT_NEAR(px.w, screen.w, 1.0f);
            EXPECT_NEAR(px.h, screen.h, 1.0f);
        }
    }
}

TEST_F(MenuTabletTest, TheLoweredTabletsLittleScreenPicksItUp) {
    eng::GameObject* screen = game.find("screen");
    ASSERT_NE(screen, nullptr);
    const eng::Vec2 at = screen->GetComponent<eng::RectTransform>()->screenRect().center();
    EXPECT_EQ(game.world.pointer().hit(at), game.find("Open")) << "a tap on the screen goes nowhere";
}

} // namespace
