// The office's screen overlay as it reads on a 1280x720 screen: texts large enough, touch
// targets large enough, and nothing on screen at the same time lying on top of another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "scenes/kit/Labels.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {


class LookHud : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    LookHud() {
        game.world.setScreenSize(1280, 720);
        game.load(kNightOne);
        game.frames(2);
        CCTV::instance->otrav = true;
    }
    eng::Rect rectOf(const char* path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<eng::RectTransform>()->screenRect() : eng::Rect{};
    }
    // Pairwise: every two of these are apart on screen.
    void expectApart(const std::vector<const char*>& paths) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            for (std::size_t j = i + 1; j < paths.size(); ++j) {
                eng::Rect a = rectOf(paths[i]);
                eng::Rect b = rectOf(paths[j]);
                EXPECT_FALSE(a.overlaps(b)) << paths[i] << " overlaps " << paths[j];
            }
    }
};

TEST_F(LookHud, EveryTextOfTheOfficeIsReadable) {
    int texts = 0;
    for (eng::Text* t : game.world.findObjectsOfType<eng::Text>(true)) {
        EXPECT_GE(t->fontSize, scenes::kit::kMinFontSize) << t->gameObject()->name << ": " << t->text;
        ++texts;
    }
    EXPECT_GT(texts, 20);
}

TEST_F(LookHud, EveryControlIsALargeEnoughTouchTarget) {
    int buttons = 0;
    for (eng::Button* b : game.world.findObjectsOfType<eng::Button>(true)) {
        eng::Rect r = b->gameObject()->GetComponent<eng::RectTransform>()->screenRect();
        EXPECT_GE(r.h, 0.07f * static_cast<float>(game.world.screenHeight())) << b->gameObject()->name;
        EXPECT_GE(r.w, 0.07f * static_cast<float>(game.world.screenHeight())) << b->gameObject()->name;
        ++buttons;
    }
    EXPECT_GE(buttons, 8 + 5);  // the camera map, the turns, the monitor, the shelf, the help
}

// What shares the screen in the chair, and what shares it with the monitor up.
TEST_F(LookHud, NothingOnScreenTogetherOverlaps) {
    const std::vector<const char*> always = {"clock", "power", "energyButton", "nightCaption", "txt_day", "tutorButton",
                                             "canv", "golod_barFrame", "zhazh_barFrame", "ShowRewardAdspower", "pauseOn"};
    const std::vector<const char*> inTheChair = {"OnLeftButtonClick", "OnRightButtonClick", "OnOpenTVClick"};
    const std::vector<const char*> monitorUp = {"rec", "cameraMap", "OnCloseTVClick"};
    // The window's hint comes long after the call's words have gone, so it may share their place.
    for (const char* passing : {"callSubtitle", "podskazka"})
        for (const auto* view : {&inTheChair, &monitorUp}) {
            std::vector<const char*> together = always;
            together.push_back(passing);
            together.insert(together.end(), view->begin(), view->end());
            expectApart(together);
        }
}

} // namespace
