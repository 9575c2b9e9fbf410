// The menu scene as the player meets it: what it offers for each saved night, and the
// edges of Resume, New game and the custom nights.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/menu/LoadManager.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"
#include "tests/support/SceneIndex.h"

namespace {

constexpr int kCustomNights = 6;

// Opens the menu over a store the test has prepared and looks its objects up by name. openMenu
// writes the saved night before loading the scene, because the menu reads it at its start; a later
// change to the store does not reach the label.
class MenuFlowTest : public ::testing::Test {
protected:
    testing_support::GameWorld game;

    // Opens the menu as a player would find it with this night stored (absent: fresh store).
    void openMenu(std::optional<int> saved) {
        if (saved) game.world.prefs().setInt(pref::kSave, *saved);
        testing_support::pastFirstStart(game.world);
        game.load(kMenu);
        game.frames(1);
    }
    // A missing object fails the test and reads as inactive, so an expectation that something is
    // hidden cannot pass on a misspelt name.
    bool active(const std::string& path) {
        eng::GameObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    bool interactable(int night) {
        eng::GameObject* o = game.find("customNightStart" + std::to_string(night));
        EXPECT_NE(o, nullptr) << night;
        return o && o->GetComponent<eng::Button>()->interactable;
    }
    std::string nightLabel() { return game.find("txt_lvl")->GetComponent<eng::Text>()->text; }
};

// Test names for a stored value ("fresh" when absent).
std::string storeName(std::optional<int> v) {
    // Minus signs are not allowed in test names, so -2 becomes "minus2" and 3 becomes "saved3".
    if (!v) return "fresh";
    return *v < 0 ? "minus" + std::to_string(-*v) : "saved" + std::to_string(*v);
}

// openCustomNights is how many custom nights are open, counted from the first: 3 means nights 1 to
// 3 can be started and 4 to 6 are locked.
struct SavedNightCase {
    std::optional<int> saved;
    std::string label;
    int openCustomNights;
    bool extraNightText;
};

class MenuForSavedNight : public MenuFlowTest, public ::testing::WithParamInterface<SavedNightCase> {};

TEST_P(MenuForSavedNight, OffersTheNightsReached) {
    const SavedNightCase& c = GetParam();
    openMenu(c.saved);
    EXPECT_EQ(nightLabel(), c.label);
    // Every button is checked against the count, so one wrongly open fails just as one wrongly
    // locked does.
    for (int night = 1; night <= kCustomNights; ++night)
        EXPECT_EQ(interactable(night), night <= c.openCustomNights) << "custom night " << night;
    EXPECT_EQ(active("beskText"), c.extraNightText);
    // The menu start leaves the loading panels as the scene laid them out.
    EXPECT_TRUE(active("gmenu"));
    EXPECT_FALSE(active("gzaeta"));
    EXPECT_FALSE(active("loading"));
}

// A fresh store behaves like night 1. The label shows the stored number as it is, even 9 or -2,
// while the open custom nights stop at 6. Zero and below open none, and beskText appears from
// night 6 on.
INSTANTIATE_TEST_SUITE_P(Nights, MenuForSavedNight,
                         ::testing::Values(SavedNightCase{std::nullopt, "1", 1, false}, SavedNightCase{1, "1", 1, false},
                                           SavedNightCase{3, "3", 3, false}, SavedNightCase{5, "5", 5, false},
                                           SavedNightCase{6, "6", 6, true}, SavedNightCase{9, "9", 6, true},
                                           SavedNightCase{0, "0", 0, false}, SavedNightCase{-2, "-2", 0, false}),
                         [](const ::testing::TestParamInfo<SavedNightCase>& info) { return storeName(info.param.saved); });

class ResumeWithNothingSaved : public MenuFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResumeWithNothingSaved, DoesNothing) {
    openMenu(GetParam());
    ASSERT_TRUE(game.tap("resumeGame"));
    // Eight seconds is longer than either loading path takes in the tests below, so a load that
    // merely starts late would be caught. The pending check at the end covers one requested but
    // not yet carried out.
    game.seconds(8);
    EXPECT_EQ(game.world.activeSceneIndex(), kMenu);
    EXPECT_TRUE(active("gmenu"));
    EXPECT_FALSE(active("gzaeta"));
    EXPECT_FALSE(active("loading"));
    EXPECT_FALSE(game.world.sceneLoadPending());
}

INSTANTIATE_TEST_SUITE_P(StoredNightsNeverWritten, ResumeWithNothingSaved, ::testing::Values(0, -1, -40),
                         [](const ::testing::TestParamInfo<int>& info) { return storeName(info.param); });

TEST_F(MenuFlowTest, EachCustomNightButtonPassesItsOwnNight) {
    for (int night = 1; night <= kCustomNights; ++night) {
        // The menu has to be opened again on each pass because the tap leaves it for the custom
        // night. The store lives on between passes, so the check on the custom night also proves
        // that each button overwrites the previous number.
        openMenu(6);
        ASSERT_TRUE(game.tap("customNightStart" + std::to_string(night)));
        EXPECT_EQ(game.world.activeSceneIndex(), scene::kCustomNight.index) << night;
        EXPECT_EQ(game.world.prefs().getInt(pref::kCustom, -1), night);
        EXPECT_EQ(game.world.prefs().getInt(pref::kSave, -1), 6);
    }
}

TEST_F(MenuFlowTest, ALockedCustomNightCannotBeTapped) {
    openMenu(2);
    // The tap reports success even though the button is locked, so its result does not prove that
    // the button acted. The scene and the unwritten key below do.
    ASSERT_TRUE(game.tap("customNightStart3"));
    game.frames(2);
    EXPECT_EQ(game.world.activeSceneIndex(), kMenu);
    EXPECT_FALSE(game.world.prefs().hasKey(pref::kCustom));
}

// Position in the list stands for the night: entry 0 must be the button for night 1. Two entries
// swapped would lock and unlock the wrong nights.
TEST_F(MenuFlowTest, TheCustomButtonListFollowsTheButtonsInOrder) {
    openMenu(1);
    ASSERT_NE(LoadManager::instance, nullptr);
    const auto& list = LoadManager::instance->customButton;
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kCustomNights));
    for (int i = 0; i < kCustomNights; ++i)
        EXPECT_EQ(list[i]->gameObject()->name, "customNightStart" + std::to_string(i + 1));
}

TEST_F(MenuFlowTest, ResumeAgainDuringTheLoadingKeepsTheFirstLoadTime) {
    openMenu(3);
    ASSERT_TRUE(game.tap("resumeGame"));
    game.seconds(1);
    // gmenu is hidden now; a second press can only come from a stray binding.
    LoadManager::instance->resumeGame();
    // This is 3.1 seconds after the first press but only 2.1 after the second. If the second press
    // started the wait afresh, the office would not be up yet.
    game.seconds(2.1);
    EXPECT_EQ(game.world.activeSceneIndex(), scene::kOffice.index);
}

TEST_F(MenuFlowTest, NewGameKeepsEverythingButTheProgress) {
    eng::PrefStore& prefs = game.world.prefs();
    prefs.setInt(pref::kMoney, 250);
    prefs.setInt(pref::kScore, 40);
    prefs.setInt(pref::kCustom, 4);
    prefs.setString(pref::kLanguage, "English");
    openMenu(4);
    // Written after the menu has opened, so the zero expected below can only come from New game.
    prefs.setInt(pref::kDeathCount, 9);
    ASSERT_TRUE(game.tap("newGame"));
    // Night 4 is progress to lose, so New game asks first and nothing is reset until this second
    // tap.
    ASSERT_TRUE(game.tap("confirmNewGame"));
    EXPECT_EQ(prefs.getInt(pref::kSave, -1), 1);
    EXPECT_EQ(prefs.getInt(pref::kDeathCount, -1), 0);
    EXPECT_EQ(prefs.getInt(pref::kMoney, -1), 250);
    EXPECT_EQ(prefs.getInt(pref::kScore, -1), 40);
    EXPECT_EQ(prefs.getInt(pref::kCustom, -1), 4);
    EXPECT_EQ(prefs.getString(pref::kLanguage), "English");
    // The label keeps the night read at the start, as the loading choice does.
    EXPECT_EQ(nightLabel(), "4");
    // After New game the store says 1 while currentLvl still says 4, so code that needs the night
    // about to be played must not assume the two agree.
    EXPECT_EQ(LoadManager::instance->currentLvl, 4);
}

// Night 1 and a fresh store have nothing to lose, so the newspaper starts at once; from night 2 on
// the question comes first. In each case exactly one of the two panels is up.
TEST(MenuNewGame, AsksFirstOnlyWhenASavedNightWouldBeLost) {
    struct Case {
        std::optional<int> saved;
        bool asks;
    } cases[] = {{std::nullopt, false}, {1, false}, {2, true}, {5, true}, {6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(storeName(c.saved));
        // A new world for each case, or the night saved by one would still be stored in the next,
        // and the fresh case would depend on its place in the list.
        testing_support::GameWorld game;
        if (c.saved) game.world.prefs().setInt(pref::kSave, *c.saved);
        testing_support::openMenuPastFirstStart(game);
        ASSERT_TRUE(game.tap("newGame"));
        EXPECT_EQ(game.find("newGameAsk")->activeInHierarchy(), c.asks);
        EXPECT_EQ(game.find("gzaeta")->activeInHierarchy(), !c.asks) << "the newspaper runs only once the night is given up";
        if (c.asks) {
            // Safe to read the saved night here, since each case that asks has one.
            EXPECT_EQ(game.world.prefs().getInt(pref::kSave, -1), *c.saved) << "nothing is wiped before the answer";
        }
    }
}

TEST_F(MenuFlowTest, TheQuestionsAnswersEachDoWhatTheySay) {
    eng::PrefStore& prefs = game.world.prefs();
    openMenu(5);
    prefs.setInt(pref::kDeathCount, 3);
    ASSERT_TRUE(game.tap("newGame"));
    ASSERT_TRUE(game.tap("cancelNewGame"));
    EXPECT_FALSE(active("newGameAsk"));
    EXPECT_TRUE(active("gmenu"));
    EXPECT_EQ(prefs.getInt(pref::kSave, -1), 5);
    EXPECT_EQ(prefs.getInt(pref::kDeathCount, -1), 3);
    // Longer than the 6.2 seconds that are enough to leave the menu after a confirmed New game
    // below, so a load started in spite of the cancel would have happened by now.
    game.seconds(7);
    EXPECT_EQ(game.world.activeSceneIndex(), kMenu) << "kept: no night is loaded";

    // The same menu is asked a second time without reopening it, so cancelling must leave New game
    // usable.
    ASSERT_TRUE(game.tap("newGame"));
    ASSERT_TRUE(game.tap("confirmNewGame"));
    EXPECT_FALSE(active("newGameAsk"));
    EXPECT_EQ(prefs.getInt(pref::kSave, -1), 1);
    EXPECT_EQ(prefs.getInt(pref::kDeathCount, -1), 0);
    EXPECT_TRUE(active("gzaeta"));
    game.seconds(6.2);
    EXPECT_NE(game.world.activeSceneIndex(), kMenu) << "the night that follows the newspaper";
}

TEST_F(MenuFlowTest, ExitQuitsTheGame) {
    openMenu(1);
    ASSERT_TRUE(game.tap("exit"));
    EXPECT_TRUE(game.world.platform().quitRequested());
}

TEST_F(MenuFlowTest, EveryButtonIsALargeEnoughTouchTarget) {
    openMenu(6);
    int buttons = 0;
    for (eng::Button* b : game.world.findObjectsOfType<eng::Button>(true)) {
        auto* rect = b->gameObject()->GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr) << b->gameObject()->name;
        // The limit is a share of the screen's height, 7 percent: on a screen 720 high a button
        // must be at least 50.4 tall. Width is not checked.
        EXPECT_GE(rect->screenRect().h, 0.07f * game.world.screenHeight()) << b->gameObject()->name;
        ++buttons;
    }
    // Keeps the loop from passing on an empty or partial menu: at least the six custom nights and
    // three more buttons must have been measured.
    EXPECT_GE(buttons, 3 + kCustomNights);
}

TEST_F(MenuFlowTest, NoTwoControlsOnTheMenuOverlap) {
    openMenu(6);
    std::vector<eng::GameObject*> controls;
    for (eng::Button* b : game.world.findObjectsOfType<eng::Button>()) controls.push_back(b->gameObject());
    // beskText is no button, but it takes up room among them. Night 6 is used because that is when
    // it shows.
    controls.push_back(game.find("beskText"));
    ASSERT_GE(controls.size(), static_cast<std::size_t>(4 + kCustomNights));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and keeps a control from being held against
        // itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            eng::Rect a = controls[i]->GetComponent<eng::RectTransform>()->screenRect();
            eng::Rect b = controls[j]->GetComponent<eng::RectTransform>()->screenRect();
            EXPECT_FALSE(a.overlaps(b)) << controls[i]->name << " overlaps " << controls[j]->name;
        }
    }
}

TEST_F(MenuFlowTest, TheSecurityTabletCanBePickedUpAndPutDownFromTheMenu) {
    openMenu(std::nullopt);
    ASSERT_NE(game.find("SecurityTablet"), nullptr);
    ASSERT_TRUE(game.tap("Open"));
    // Long enough for the raise to finish; the views are expected only after it, not at the tap
    // itself.
    game.seconds(1.3);
    EXPECT_TRUE(active("cam_tab"));
    EXPECT_TRUE(active("ui_tab"));
    ASSERT_TRUE(game.tap("Close"));
    EXPECT_FALSE(active("cam_tab"));
    EXPECT_TRUE(active("ui_1"));
    // The menu itself is untouched.
    EXPECT_EQ(game.world.activeSceneIndex(), kMenu);
    EXPECT_TRUE(active("gmenu"));
    // Opened on a fresh store, so this also shows that merely visiting the menu and using the
    // tablet does not write a saved night.
    EXPECT_FALSE(game.world.prefs().hasKey(pref::kSave));
}

TEST_F(MenuFlowTest, TheTabletGoesWithTheMenuWhileANightLoads) {
    openMenu(3);
    ASSERT_TRUE(game.tap("resumeGame"));
    EXPECT_FALSE(active("SecurityTablet"));
}

TEST_F(MenuFlowTest, TheMenuSceneIsWiredCompletely) {
    // The log is shared across tests, so lines left by an earlier one have to go before this
    // scene's reports are searched for.
    eng::Log::clear();
    openMenu(6);
    game.frames(2);
    // A reference missing from the scene would be reported, never skipped in silence.
    EXPECT_FALSE(eng::Log::contains("LoadManager")) << (eng::Log::lines().empty() ? "" : eng::Log::lines().back());
    LoadManager* menu = LoadManager::instance;
    ASSERT_NE(menu, nullptr);
    // Comparing names catches references that are set but crossed, such as two panels swapped,
    // which a null check would let through.
    EXPECT_EQ(menu->gzaeta->name, "gzaeta");
    EXPECT_EQ(menu->gmenu->name, "gmenu");
    EXPECT_EQ(menu->loading->name, "loading");
    EXPECT_EQ(menu->beskText->name, "beskText");
    EXPECT_EQ(menu->txt_lvl->gameObject()->name, "txt_lvl");
    // The controller must not sit inside the group it hides.
    for (eng::GameObject* o = menu->gameObject(); o; o = o->parent()) EXPECT_NE(o, menu->gmenu.get());
}

// The instance pointer is static and outlives the scene. If it were not cleared, later code would
// find it non-null and reach for an object that went with the menu.
TEST_F(MenuFlowTest, LeavingTheMenuClearsTheInstance) {
    openMenu(1);
    ASSERT_NE(LoadManager::instance, nullptr);
    game.world.loadScene(scene::kEnding.index);
    game.frames(1);
    EXPECT_EQ(LoadManager::instance, nullptr);
}

} // namespace
