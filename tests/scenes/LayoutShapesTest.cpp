// The screens at a 16:9 monitor's, a phone's 19.5:9 and a 4:3 shape: every control lies
// whole on the screen, the HUD's controls keep to their screen edges, no two overlap, and a
// tap at a control's centre reaches it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/office/CCTV.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {


struct Shape {
    const char* name;
    int w, h;
};
// gtest finds this by argument-dependent lookup and prints the parameter with it, so it has to
// stay in the same namespace as Shape. Without it a failure would show the struct as raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name << " " << s.w << "x" << s.h; }
// Width over height comes to about 1.78, 2.17 and 1.33. The pixel heights differ as well, which is
// why the margins below are fractions of the screen and not fixed pixels.
const Shape kShapes[] = {{"16:9", 1280, 720}, {"19.5:9", 2340, 1080}, {"4:3", 1024, 768}};

// Which screen edges a control keeps to.
enum Edge : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kMiddle = 16 };

// edges is a sum of Edge bits, such as kBottom | kMiddle = 20. With 0 no edge is asked for, but
// the control must still be whole, apart from the others and tappable.
struct Control {
    std::string path;
    unsigned edges;
};

class LayoutShapes : public ::testing::TestWithParam<Shape> {
protected:
    testing_support::GameWorld game;
    float W = 0, H = 0;

    // The size is set before a test loads its scene. W and H repeat it as floats for the
    // comparisons.
    void SetUp() override {
        game.world.setScreenSize(GetParam().w, GetParam().h);
        W = static_cast<float>(GetParam().w);
        H = static_cast<float>(GetParam().h);
    }
    // The load has to come first, because CCTV::instance is dereferenced at the end.
    void openOffice() {
        game.load(kNightOne);
        game.frames(2);
        CCTV::instance->otrav = true;
    }
    // A path that finds nothing records a failure and gives an empty rectangle, so the remaining
    // controls are still checked. An object that is found must carry a RectTransform.
    eng::Rect rectOf(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<eng::RectTransform>()->screenRect() : eng::Rect{};
    }
    // x and y are the lower left corner, with y growing upwards. Half a pixel of slack on each
    // side keeps fractional positions from failing a control that lies exactly on the border.
    void expectWholeOnScreen(const std::string& path) {
        eng::Rect r = rectOf(path);
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= W + 0.5f && r.y + r.h <= H + 0.5f)
            << path << " at " << r.x << ", " << r.y << " size " << r.w << " x " << r.h;
    }
    // One component that wants the pointer is enough. Null gives false, so a missing object skips
    // the tap check after rectOf has already reported it.
    static bool takesTaps(const eng::GameObject* o) {
        if (!o) return false;
        for (const auto& c : o->components())
            if (c->wantsPointer()) return true;
        return false;
    }
    // Whole, at its edges (within 6 % of the screen's height), apart from the others, tappable.
    void expectHud(const std::vector<Control>& controls) {
        // The margin comes from the height for the side edges too, so a wider screen does not
        // loosen it: 43.2 pixels at 1280x720, 64.8 at 2340x1080.
        const float near = 0.06f * H;
        for (const Control& c : controls) {
            SCOPED_TRACE(c.path);
            expectWholeOnScreen(c.path);
            eng::Rect r = rectOf(c.path);
            // The bits are tested one by one, so a corner control such as kTop | kRight has to
            // pass two of these checks.
            if (c.edges & kLeft) {
                EXPECT_LE(r.x, near) << "left edge";
            }
            if (c.edges & kRight) {
                EXPECT_GE(r.x + r.w, W - near) << "right edge";
            }
            if (c.edges & kBottom) {
                EXPECT_LE(r.y, near) << "bottom edge";
            }
            if (c.edges & kTop) {
                EXPECT_GE(r.y + r.h, H - near) << "top edge";
            }
            if (c.edges & kMiddle) {
                // Only the centre counts, and loosely: on a 1280 wide screen it may lie from 384
                // to 896.
                EXPECT_NEAR(r.center().x, W / 2, 0.2f * W) << "about the middle";
            }
            eng::GameObject* o = game.find(c.path);
            if (!takesTaps(o)) continue;
            auto point = game.world.pointer().screenPointOf(o);
            // A fatal failure returns from expectHud alone: the overlap pass is skipped, while the
            // calling test carries on.
            ASSERT_TRUE(point.has_value());
            // The hit must be this very object, so a control that another one covers at its centre
            // fails here.
            EXPECT_EQ(game.world.pointer().hit(*point), o) << "a tap at its centre reaches it";
        }
        // j starts after i, so each pair is compared once and no control with itself. Fourteen
        // controls make 91 pairs.
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(rectOf(controls[i].path).overlaps(rectOf(controls[j].path)))
                    << controls[i].path << " overlaps " << controls[j].path;
    }
};

TEST_P(LayoutShapes, OfficeHudKeepsToTheScreenEdges) {
    openOffice();
    expectHud({{"clock", kTop | kRight},
               {"power", kBottom | kLeft},
               {"energyButton", kLeft},
               {"nightCaption", kTop | kLeft},
               {"tutorButton", kLeft},
               {"OnLeftButtonClick", kLeft},
               {"OnRightButtonClick", kRight},
               {"OnOpenTVClick", kBottom | kMiddle},
               {"pointDown", kTop | kMiddle},
               {"pauseOn", kRight},
               {"golod_barFrame", kRight},
               {"zhazh_barFrame", kRight},
               {"ShowRewardAdspower", 0},
               {"podskazka", 0}});
}

TEST_P(LayoutShapes, MonitorControlsKeepClearOfThePowerAndTheMap) {
    openOffice();
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    // The tap is followed by 2.5 seconds of play, so the rectangles and taps are measured on the
    // raised monitor and not on its way up.
    game.seconds(2.5);
    expectHud({{"clock", kTop | kRight},
               {"power", kBottom | kLeft},
               {"energyButton", kLeft},
               {"OnCloseTVClick", kBottom},
               {"cameraMap", kRight},
               {"pointDown", kTop | kMiddle},
               {"rec", 0},
               {"tutorButton", kLeft},
               {"ShowRewardAdspower", 0},
               {"pauseOn", kRight}});
    // These eight are only checked for lying whole on the screen; they are left out of the overlap
    // and tap checks above.
    for (int room = 0; room < 8; ++room) expectWholeOnScreen("ToggleCamera" + std::to_string(room));
}

// The need bars and their offers under the clock, the gift controls in the door views and the
// feed controls on the monitor, each shown as it would be, keep clear of the rest.
TEST_P(LayoutShapes, NeedBarsGiftsAndFeedControlsKeepClear) {
    openOffice();
    for (const char* offer : {"ShowRewardAdshungry", "ShowRewardAdswater"}) game.find(offer)->SetActive(true);
    expectHud({{"clock", kTop | kRight},
               {"golod_barFrame", kRight},
               {"zhazh_barFrame", kRight},
               {"ShowRewardAdshungry", 0},
               {"ShowRewardAdswater", 0},
               {"tutorButton", kLeft},
               {"OnLeftButtonClick", kLeft},
               {"OnRightButtonClick", kRight}});
    // One door view at a time: its button and the cards are shown, measured and hidden again, so
    // the next door and the monitor start without them.
    for (const char* door : {"leftButton", "rightButton"}) {
        SCOPED_TRACE(door);
        game.find(door)->SetActive(true);
        // The kitchen's cards stay up whatever the chair faces, so a gift must clear them.
        for (const char* card : {"bakeUI", "chainikUI"}) game.find(card)->SetActive(true);
        // The conversion to std::string makes this a comparison of characters; two plain char
        // pointers would be compared by address.
        const char* gift = std::string(door) == "leftButton" ? "kickingPelko" : "kickingVexo";
        expectHud({{"power", kBottom | kLeft}, {"energyButton", kLeft}, {door, kBottom}, {gift, 0},
                   {"OnLeftButtonClick", kLeft}, {"OnRightButtonClick", kRight}, {"ShowRewardAdspower", 0}});
        // The cards are not in the list above, so they are held against the gift and the door
        // alone, four pairs for each door.
        for (const char* card : {"bakeUI", "chainikUI"})
            for (const char* shown : {gift, door})
                EXPECT_FALSE(rectOf(shown).overlaps(rectOf(card))) << shown << " overlaps " << card;
        for (const char* card : {"bakeUI", "chainikUI"}) game.find(card)->SetActive(false);
        game.find(door)->SetActive(false);
    }
    ASSERT_TRUE(game.tap("OnOpenTVClick"));
    game.seconds(2.5);
    // Shown by hand: the feed check would hide them again within 0.1 s.
    for (const char* feed : {"butonEat", "butonZhazh"}) game.find(feed)->SetActive(true);
    // expectHud runs no frames, so the feed controls stay as they were just set while it measures
    // them.
    expectHud({{"power", kBottom | kLeft},
               {"energyButton", kLeft},
               {"butonEat", kLeft},
               {"butonZhazh", kLeft},
               {"OnCloseTVClick", kBottom},
               {"cameraMap", kRight},
               {"golod_barFrame", kRight}});
}

TEST_P(LayoutShapes, MenuColumnsKeepToTheSidesAndTheirControlsApart) {
    // The first start is put behind before the menu loads, so the menu opens as it does for a
    // returning player.
    testing_support::pastFirstStart(game.world);
    game.load(kMenu);
    game.frames(2);
    for (const char* panel : {"mainPanel", "customPanel"}) expectWholeOnScreen(panel);
    // On a 1280 wide screen the left panel must begin by 128 and the right one must end at 1152 or
    // beyond.
    EXPECT_LE(rectOf("mainPanel").x, 0.1f * W);
    EXPECT_GE(rectOf("customPanel").x + rectOf("customPanel").w, 0.9f * W);
    EXPECT_FALSE(rectOf("mainPanel").overlaps(rectOf("customPanel")));
    // The controls ride on the panels, which carry the edges.
    std::vector<Control> controls{{"newGame", 0}, {"resumeGame", 0}, {"exit", 0}, {"Open", 0}};
    // The six night buttons join the four above, so ten controls are compared in 45 pairs.
    for (int night = 1; night <= 6; ++night) controls.push_back({"customNightStart" + std::to_string(night), 0});
    expectHud(controls);
}

TEST_P(LayoutShapes, RaisedSecurityTabletIsWholeAndItsButtonsApart) {
    testing_support::pastFirstStart(game.world);
    game.load(kMenu);
    game.frames(2);
    ASSERT_TRUE(game.tap("Open"));
    game.seconds(1.3);
    expectWholeOnScreen("cam_tab");
    std::vector<Control> controls{{"Close", 0}};
    for (int i = 0; i < 4; ++i) controls.push_back({"ToggleCamera" + std::to_string(i), 0});
    expectHud(controls);
    // expectHud has compared the buttons with each other; this adds the tablet's picture, which
    // none of them may cover.
    for (const Control& c : controls) EXPECT_FALSE(rectOf(c.path).overlaps(rectOf("cam_tab"))) << c.path;
}

// What the pages say must lie whole on the screen, whatever its shape.
TEST_P(LayoutShapes, PagesShowWhole) {
    // Three scenes are loaded in turn into one world, and each group of paths is looked up after
    // the load of its own scene. Rectangles are measured whether or not a page is showing, so both
    // endings can be checked in one visit.
    testing_support::pastFirstStart(game.world);
    game.load(kMenu);
    game.frames(2);
    for (const char* path : {"MenuCanvas/gzaeta/masthead", "MenuCanvas/gzaeta/headline", "MenuCanvas/gzaeta/photo",
                             "MenuCanvas/loading/loadingTip", "MenuCanvas/gmenu/title", "MenuCanvas/gmenu/tagline"})
        expectWholeOnScreen(path);
    openOffice();
    for (const char* path : {"endCanvas/death_UI/title", "endCanvas/death_UI/subtitle", "endCanvas/win_UI/clockSix",
                             "endCanvas/win_UI/survived"})
        expectWholeOnScreen(path);
    game.load(kEnding);
    game.frames(2);
    for (const char* path : {"EndingCanvas/happyEnd/title", "EndingCanvas/happyEnd/story", "EndingCanvas/BADEnd/title",
                             "EndingCanvas/BADEnd/story", "loadsc"})
        expectWholeOnScreen(path);
    for (const char* band : {"EndingCanvas/happyEnd/titleBand", "EndingCanvas/BADEnd/storyBand"}) {
        eng::Rect r = rectOf(band);
        // Lying whole on the screen would not be enough for a band, as a narrow one passes that
        // too. A left side at 0 and a width of W together put its right side on the screen's edge.
        EXPECT_NEAR(r.x, 0, 0.5f) << band << " reaches both sides";
        EXPECT_NEAR(r.w, W, 0.5f) << band;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // gtest takes only letters, digits and underscores in a test name, so
                             // "19.5:9" becomes "at_19_5_9".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ':' || ch == '.') ch = '_';
                             return "at_" + n;
                         });

} // namespace
