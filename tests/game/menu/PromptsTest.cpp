// The review prompt, the one-time popup and the maker's links, on the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/menu/LinkButtons.h"
#include "game/menu/Links.h"
#include "tests/support/CaseName.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::PrintTo;

// One run of the game on a store in a folder, so the next run finds what this one wrote.
class GameRun {
public:
    // The file's store goes into the world before the menu loads, so what the scene reads at its
    // start is what an earlier run wrote. One frame then passes, so a test looks at a menu that
    // has already started.
    explicit GameRun(const std::filesystem::path& store) {
        game.world.setService<eng::PrefStore>(eng::PrefStore::open(store));
        game.load(scene::kMenu.index);
        game.frames(1);
    }
    // The flush puts this run's changes in the file before another GameRun opens it. A
    // destructor's body runs before the members are destroyed, so the world is still there. Two
    // runs on one store therefore have to follow each other, which is why the tests close each
    // earlier run in its own block.
    ~GameRun() { game.world.prefs().flush(); }
    // An object that is active itself but sits under an inactive parent counts as not shown. The
    // name has to exist in the loaded scene, since the result of find is used unchecked.
    bool shown(const char* name) const { return game.find(name)->activeInHierarchy(); }

    testing_support::GameWorld game;
};

class PromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("nightoffice-prompts-" + std::to_string(::getpid()));
        // Tests in one process share the folder name, and a file left behind would make a start
        // that should be fresh find stored keys.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // The test body's locals are gone by the time this runs, so the last GameRun has flushed
    // before its folder is deleted.
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path store() const { return dir / "prefs.db"; }

    std::filesystem::path dir;
};

// The stored count goes from missing to 1 when the player resumes, and from 1 to 2 when the prompt
// is answered. A start shows the prompt in place of the menu only at 1, and the last run shows
// that the 2 was stored.
TEST_F(PromptsTest, TheReviewPromptOpensOnlyWhileCountedOnceAcrossRestarts) {
    {
        GameRun fresh(store());
        EXPECT_FALSE(fresh.shown("otzyv1"));
        EXPECT_TRUE(fresh.shown("gmenu"));
        // The one-time popup covers the menu on a fresh store, so it has to be closed before the
        // resume button can work.
        fresh.game.tap("close");
        ASSERT_TRUE(fresh.game.tap("resumeGame"));  // counts the player
        // The default of -1 is no valid count, so a key that was never written fails here instead
        // of passing for one.
        EXPECT_EQ(fresh.game.world.prefs().getInt(pref::kOtzy, -1), 1);
    }
    // Neither run answers, so the second start proves that merely showing the prompt does not use
    // it up.
    for (int start = 0; start < 2; ++start) {
        GameRun counted(store());
        EXPECT_TRUE(counted.shown("otzyv1")) << "start " << start;
        EXPECT_FALSE(counted.shown("gmenu")) << "start " << start;
    }
    {
        // The popup needs no closing here, because the first run closed it on this same store.
        GameRun answering(store());
        ASSERT_TRUE(answering.game.tap("indadd"));  // Not now
        EXPECT_FALSE(answering.shown("otzyv1"));
        EXPECT_TRUE(answering.shown("gmenu")) << "the menu comes back";
        EXPECT_EQ(answering.game.world.prefs().getInt(pref::kOtzy, -1), 2);
        EXPECT_TRUE(answering.game.world.platform().openedURLs().empty());
    }
    GameRun after(store());
    EXPECT_FALSE(after.shown("otzyv1"));
    EXPECT_TRUE(after.shown("gmenu"));
}

TEST_F(PromptsTest, RateCountsOpensTheStorePageAndBringsTheMenuBack) {
    {
        GameRun once(store());
        // The constructor has already loaded the menu, so the count is set for the next run to
        // find at its start.
        once.game.world.prefs().setInt(pref::kOtzy, 1);
    }
    GameRun counted(store());
    ASSERT_TRUE(counted.shown("otzyv1"));
    ASSERT_TRUE(counted.game.tap("close"));  // the first start's popup stands over it
    ASSERT_TRUE(counted.game.tap("otzUrl"));
    EXPECT_FALSE(counted.shown("otzyv1"));
    EXPECT_TRUE(counted.shown("gmenu"));
    EXPECT_EQ(counted.game.world.prefs().getInt(pref::kOtzy, -1), 2);
    // Comparing the whole list checks the number of pages opened as well as the address.
    EXPECT_EQ(counted.game.world.platform().openedURLs(), std::vector<std::string>{links::addresses()[links::kStorePage]});
}

TEST_F(PromptsTest, ThePopupShowsUntilClosedAndTheCloseTakesItAway) {
    {
        GameRun fresh(store());
        ASSERT_TRUE(fresh.shown("qrv4UI"));
        // This fails only when the tap was taken and a scene load is waiting as well, so what tap
        // returns does not matter by itself.
        EXPECT_FALSE(fresh.game.tap("resumeGame") && fresh.game.world.sceneLoadPending())
            << "the menu under the popup takes no taps";
        ASSERT_TRUE(fresh.game.tap("close"));
        EXPECT_FALSE(fresh.shown("qrv4UI"));
        EXPECT_EQ(fresh.game.world.prefs().getInt(pref::kQrv4, -1), 1);
    }
    GameRun later(store());
    EXPECT_FALSE(later.shown("qrv4UI"));
}

struct LinkCase {
    const char* name;
    // A pointer to the handler lets one test body call a different method for each case.
    void (LinkButtons::*action)();
    links::Link link;
};

class EachLink : public ::testing::TestWithParam<LinkCase> {
protected:
    testing_support::GameWorld game;
};

TEST_P(EachLink, OpensExactlyItsOwnAddressAndWritesNothing) {
    const LinkCase& c = GetParam();
    testing_support::openMenuPastFirstStart(game);
    game.world.prefs().commitFrame();
    ASSERT_TRUE(game.tap("openSettings"));
    ASSERT_TRUE(game.tap("openLinks"));
    // The commit empties the list of pending changes after the panels are opened, so the zero
    // expected below speaks for the link handler alone.
    game.world.prefs().commitFrame();
    eng::GameObject* button = game.find(std::string("MenuCanvas/settings/linksPanel/") + c.name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<eng::Button>()->interactable);
    (game.find("linksPanel")->GetComponent<LinkButtons>()->*c.action)();
    EXPECT_EQ(game.world.platform().openedURLs(), std::vector<std::string>{links::addresses()[c.link]});
    EXPECT_EQ(game.world.prefs().pendingChanges(), 0u);
    // And through the button as the player presses it: once more, the same address.
    ASSERT_TRUE(game.tap(std::string("MenuCanvas/settings/linksPanel/") + c.name));
    // The platform's list keeps growing: one entry from the direct call and one from the tap.
    EXPECT_EQ(game.world.platform().openedURLs().size(), 2u);
    EXPECT_EQ(game.world.platform().openedURLs().back(), links::addresses()[c.link]);
}

std::vector<LinkCase> allLinks() {
    std::vector<LinkCase> v{{"makerSocial", &LinkButtons::makerSocial, links::kMakerSocial},
                            {"makerVideo", &LinkButtons::makerVideo, links::kMakerVideo},
                            {"makerMessenger", &LinkButtons::makerMessenger, links::kMakerMessenger},
                            {"makerChat", &LinkButtons::makerChat, links::kMakerChat},
                            {"desktopStore", &LinkButtons::desktopStore, links::kDesktopGame}};
    // This table and the one of names are paired by position, so a new game needs its entry at the
    // same place in both, and kOtherGames must not exceed their 18 entries.
    void (LinkButtons::*games[])() = {
        &LinkButtons::storeGame1,  &LinkButtons::storeGame2,  &LinkButtons::storeGame3,  &LinkButtons::storeGame4,
        &LinkButtons::storeGame5,  &LinkButtons::storeGame6,  &LinkButtons::storeGame7,  &LinkButtons::storeGame8,
        &LinkButtons::storeGame9,  &LinkButtons::storeGame10, &LinkButtons::storeGame11, &LinkButtons::storeGame12,
        &LinkButtons::storeGame13, &LinkButtons::storeGame14, &LinkButtons::storeGame15, &LinkButtons::storeGame16,
        &LinkButtons::storeGame17, &LinkButtons::storeGame18};
    static const char* const names[] = {"storeGame1",  "storeGame2",  "storeGame3",  "storeGame4",  "storeGame5",
                                        "storeGame6",  "storeGame7",  "storeGame8",  "storeGame9",  "storeGame10",
                                        "storeGame11", "storeGame12", "storeGame13", "storeGame14", "storeGame15",
                                        "storeGame16", "storeGame17", "storeGame18"};
    // The links of the games are consecutive values: g = 0 pairs storeGame1 with kFirstGame, and g
    // = 17 would pair storeGame18 with kFirstGame + 17.
    for (std::size_t g = 0; g < links::kOtherGames; ++g)
        v.push_back({names[g], games[g], static_cast<links::Link>(links::kFirstGame + g)});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Links, EachLink, ::testing::ValuesIn(allLinks()), testing_support::ByName{});

TEST(LinkSettings, EveryAddressIsItsOwnHttpsPage) {
    std::set<std::string> seen;
    for (const std::string& url : links::addresses()) {
        // With a start position of 0, rfind can match only at the front, which makes this a prefix
        // test.
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_TRUE(seen.insert(url).second) << url << " twice";
    }
}

struct BadAddress {
    const char* name;
    const char* url;
};

class ABadAddress : public ::testing::TestWithParam<BadAddress> {
protected:
    // The address table is shared by the whole process, so the real entry is kept here and put
    // back in TearDown, or later tests would see the bad one.
    void SetUp() override { kept = links::addresses()[links::kMakerChat]; }
    void TearDown() override { links::addresses()[links::kMakerChat] = kept; }
    std::string kept;
    testing_support::GameWorld game;
};

TEST_P(ABadAddress, SwitchesItsButtonOffWithOneLineAndOpensNothing) {
    // The entry is replaced before the menu opens, because the button is expected to be off as
    // soon as the menu is up.
    links::addresses()[links::kMakerChat] = GetParam().url;
    eng::Log::clear();
    testing_support::openMenuPastFirstStart(game);
    EXPECT_FALSE(game.find("makerChat")->GetComponent<eng::Button>()->interactable);
    EXPECT_TRUE(game.find("makerVideo")->GetComponent<eng::Button>()->interactable);
    // This object belongs to no scene, so the refusal has to come from the handler itself and not
    // from the disabled button.
    LinkButtons().makerChat();
    // A second visit to the menu must not log the line again: the count below is still 1 after two
    // loads and one direct call.
    game.load(scene::kMenu.index);
    game.frames(1);
    EXPECT_TRUE(game.world.platform().openedURLs().empty());
    EXPECT_EQ(eng::Log::count("has no https address"), 1);
}

INSTANTIATE_TEST_SUITE_P(Addresses, ABadAddress,
                         ::testing::Values(BadAddress{"empty", ""}, BadAddress{"plain http", "http://example.com/chat"},
                                           BadAddress{"another scheme", "file:///etc/passwd"},
                                           BadAddress{"a space inside", "https://example.com/a b"}),
                         testing_support::ByName{});

} // namespace
