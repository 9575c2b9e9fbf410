// The menu's security tablet: its own monitor with plain view objects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "game/office/CCTV.h"
#include "game/office/CamManager.h"
#include "scenes/menu/SecurityTablet.h"

namespace {

// Builds the tablet on a canvas of its own and drives it by frames and by simulated touches. The
// pair ui_1 and cam_1 is active while the tablet is down, ui_tab and cam_tab while it is up.
struct Tablet {
    eng::World world;
    CamManager* tablet = nullptr;

    Tablet() {
        eng::Log::setEcho(false);
        eng::GameObject* canvas = world.create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::RectTransform>()->fill();
        tablet = scenes::buildSecurityTablet(world, canvas);
        // One frame lets the tablet settle into its starting state before a test looks at it.
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step(1.0 / 60.0);
    }
    // Rounds up to whole frames, so at least the requested time passes: 0.72 s is 43.2 frames and
    // runs 44. The small subtraction keeps a rounding error just above a whole number from adding
    // a frame.
    void seconds(double s) { frames(static_cast<int>(std::ceil(s * 60.0 - 1e-6))); }
    // Takes the parents into account, so an object that is active itself but sits under a hidden
    // parent counts as not shown.
    bool shown(eng::GameObject* o) const { return o->activeInHierarchy(); }
    // Reads the views' own flags, whatever the state of their parents, to prove that exactly one
    // is selected.
    int viewsShown() const {
        int n = 0;
        for (auto& v : tablet->cameras) n += v->activeSelf() ? 1 : 0;
        return n;
    }
    int played(const char* clip) { return world.audio().timesPlayed(clip); }
    // Goes through the pointer system instead of calling the handler, so the button must exist and
    // have a point on screen. Press and release get a frame each because input is handled during a
    // step. A failed ASSERT leaves just this helper, and the calling test carries on.
    void tap(const std::string& path) {
        eng::GameObject* o = world.find(path);
        ASSERT_NE(o, nullptr) << path;
        auto p = world.pointer().screenPointOf(o);
        ASSERT_TRUE(p.has_value()) << path;
        world.input().fingerDown(1, *p);
        frames(1);
        world.input().fingerUp(1, *p);
        frames(1);
    }
};

} // namespace

TEST(CamManager, StartsLoweredOnTheFirstViewWithoutASound) {
    Tablet t;
    EXPECT_TRUE(t.shown(t.tablet->ui_1));
    EXPECT_TRUE(t.shown(t.tablet->cam_1));
    EXPECT_FALSE(t.shown(t.tablet->ui_tab));
    EXPECT_FALSE(t.shown(t.tablet->cam_tab));
    EXPECT_EQ(t.viewsShown(), 1);
    EXPECT_TRUE(t.tablet->cameras[0]->activeSelf());
    EXPECT_TRUE(t.tablet->caman[0]->GetBool(CCTV::kCam));
    EXPECT_FALSE(t.tablet->caman[1]->GetBool(CCTV::kCam));
    EXPECT_EQ(t.world.audio().requests().size(), 0u);
}

// Follows the three stages: the sound starts at the tap, the static is on after 0.7 s, and half a
// second later the lowered pair gives way to the raised one. Interaction stays locked until that
// exchange is done.
TEST(CamManager, RaisingTakesASoundThenStaticThenShowsTheTablet) {
    Tablet t;
    t.tap("Canvas/SecurityTablet/ui_1/Open");
    EXPECT_EQ(t.played("monitor_up"), 1);
    EXPECT_FALSE(t.tablet->allowInteractions);
    t.seconds(0.7);
    EXPECT_TRUE(t.tablet->noise->activeSelf());
    EXPECT_FALSE(t.shown(t.tablet->cam_tab));
    t.seconds(0.5);
    EXPECT_FALSE(t.tablet->noise->activeSelf());
    EXPECT_TRUE(t.shown(t.tablet->ui_tab));
    EXPECT_TRUE(t.shown(t.tablet->cam_tab));
    EXPECT_FALSE(t.shown(t.tablet->ui_1));
    EXPECT_FALSE(t.shown(t.tablet->cam_1));
    EXPECT_TRUE(t.tablet->allowInteractions);
}

TEST(CamManager, OpenAndCloseAreIgnoredWhileItRises) {
    Tablet t;
    t.tablet->Open();
    // At 0.3 s the rise, which takes about 1.2 s, is still running. Both calls must be dropped,
    // not queued, so the tablet still ends up raised.
    t.seconds(0.3);
    t.tablet->Open();
    t.tablet->Close();
    EXPECT_EQ(t.played("monitor_up"), 1);
    EXPECT_EQ(t.played("monitor_down"), 0);
    t.seconds(1.0);
    EXPECT_TRUE(t.shown(t.tablet->cam_tab));
}

TEST(CamManager, ASwitchHidesTheFiguresAndSoundsEvenForTheViewShown) {
    Tablet t;
    EXPECT_FALSE(t.tablet->scream[0]->activeSelf());
    t.tablet->Open();
    // Waits out the rise of about 1.2 s, because the switch buttons belong to the raised
    // interface.
    t.seconds(1.3);
    t.seconds(5.0);  // lingering on the first view lets its figure in
    EXPECT_TRUE(t.tablet->scream[0]->activeSelf());

    // The switch moves both the view and the button's kCam flag from 0 to 2, and clears the
    // figures of all views, not just of the one being left.
    t.tap("Canvas/SecurityTablet/ui_tab/ToggleCamera2");
    EXPECT_EQ(t.viewsShown(), 1);
    EXPECT_TRUE(t.tablet->cameras[2]->activeSelf());
    EXPECT_TRUE(t.tablet->caman[2]->GetBool(CCTV::kCam));
    EXPECT_FALSE(t.tablet->caman[0]->GetBool(CCTV::kCam));
    EXPECT_EQ(t.played("monitor_switch"), 1);
    EXPECT_FALSE(t.tablet->noise->activeSelf());  // no static at a switch
    for (auto& s : t.tablet->scream) EXPECT_FALSE(s->activeSelf());

    // Tapping the view already shown counts as a switch and sounds again, unlike the office
    // monitor in CCTV, which ignores such a choice.
    t.tap("Canvas/SecurityTablet/ui_tab/ToggleCamera2");
    EXPECT_EQ(t.played("monitor_switch"), 2);
    EXPECT_TRUE(t.tablet->cameras[2]->activeSelf());
    // One source: the switch sound replaced the opening sound.
    EXPECT_EQ(t.tablet->aud->clip->name, "monitor_switch");
}

TEST(CamManager, LoweringPutsTheTabletDown) {
    Tablet t;
    t.tablet->Open();
    t.seconds(1.3);
    // Lowering has no stages: the two frames of the tap are enough for the pairs to change places.
    t.tap("Canvas/SecurityTablet/ui_tab/Close");
    EXPECT_TRUE(t.shown(t.tablet->ui_1));
    EXPECT_TRUE(t.shown(t.tablet->cam_1));
    EXPECT_FALSE(t.shown(t.tablet->ui_tab));
    EXPECT_FALSE(t.shown(t.tablet->cam_tab));
    EXPECT_EQ(t.played("monitor_down"), 1);
}

TEST(CamManager, AViewThatDoesNotExistIsRefusedWithALogLine) {
    Tablet t;
    // An index past the end must leave the current view selected and name the number in the log.
    t.tablet->ToggleCamera(9, true);
    EXPECT_TRUE(t.tablet->cameras[0]->activeSelf());
    EXPECT_TRUE(eng::Log::contains("no camera 9"));
}
