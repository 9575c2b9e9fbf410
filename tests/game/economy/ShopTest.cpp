// The skin shop on the menu: what a fresh install shows, what buying and selecting write,
// and the mended faults (free first skins, erase reloading, a bad stored index, money that
// saturates, a money reward that is saved at once).
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/economy/ShopManager.h"
#include "scenes/look/SkinLooks.h"
#include "tests/support/FirstStart.h"
#include "tests/support/GameWorld.h"

namespace {

using testing_support::GameWorld;

// Opens the menu's shop in a full world, works it by taps, and compares places that have to agree:
// the manager's money, the stored values, the marks on the buttons and the textures on the
// figures. The Shop fixture stores the balance before it loads the menu, since the manager takes
// its state from storage. A tap on a skin not yet owned buys it, and a tap on an owned one wears
// it, so getting and wearing a new skin takes two taps. Names with a G belong to the Vorlan's set,
// the others to the defenders'.
constexpr const char* kSkull = "body/upper/head/skull";

// The texture a part of the figure wears (the Vorlan's skull by default).
const eng::Texture* wornBy(const GameWorld& g, const std::string& figure, const char* part = kSkull) {
    // Returns the texture object itself, so tests compare identity with the entry in the skin
    // table. The figure, the part and its renderer must exist, as nothing is checked on the way.
    return g.find(figure)->findChild(part)->GetComponent<eng::MeshRenderer>()->material->mainTexture.get();
}

struct Shop : GameWorld {
    // A negative amount leaves the money key unwritten, as on a fresh install, which is not the
    // same as storing 0.
    explicit Shop(int money = -1) {
        if (money >= 0) world.prefs().setInt(pref::kMoney, money);
        testing_support::pastFirstStart(world);
        load(scene::kMenu.index);
        frames(2);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a constructor; a failed tap
        // is recorded and the test goes on.
        EXPECT_TRUE(tap("openShop"));
    }
    // Looks the manager up on every call, so a test does not hold on to one from before a reload.
    ShopManager& shop() { return *ShopManager::instance; }
    eng::PrefStore& prefs() { return world.prefs(); }
    // The default of -1 tells a key that was never written from one that holds 0.
    int stored(std::string_view key) { return prefs().getInt(key, -1); }
    std::string text(const std::string& path) { return find(path)->GetComponent<eng::Text>()->text; }
    bool shown(const std::string& path) { return find(path)->activeInHierarchy(); }
    const eng::Texture* worn(const std::string& figure) { return wornBy(*this, figure); }
};

// Set 0 is the defenders' and any other number the Vorlan's. Prices come from the skin tables, so
// the tests follow a change of price; i must be within the set.
int price(int set, int i) {
    return (set == 0 ? scenes::look::defenderSkins() : scenes::look::vorlanSkins())[static_cast<std::size_t>(i)].price;
}

TEST(Shop, AFreshInstallOwnsOnlyEachSetsFreeFirstSkin) {
    Shop s;
    EXPECT_EQ(s.text("momeyText"), "0");
    EXPECT_EQ(price(0, 0), 0);
    EXPECT_EQ(price(1, 0), 0);
    for (const char* set : {"buySkin", "buySkinG"}) {
        const std::string first = std::string(set) + "0";
        // Both sets use the same child names, such as costText0, so the child is looked up under
        // its own button and not in the whole world.
        EXPECT_FALSE(s.find(first)->findChild("costText0")->activeSelf()) << first;
        EXPECT_TRUE(s.find(first)->findChild("selectGalka0")->activeSelf()) << first;
        for (int i = 1; i < 4; ++i) {
            const std::string name = std::string(set) + std::to_string(i);
            eng::GameObject* b = s.find(name);
            EXPECT_TRUE(b->findChild("costText" + std::to_string(i))->activeSelf()) << name;
            EXPECT_FALSE(b->findChild("selectGalka" + std::to_string(i))->activeSelf()) << name;
            EXPECT_EQ(b->GetComponent<eng::Button>()->colors.normal.r, 0.5f) << name;
        }
    }
    EXPECT_EQ(s.worn("menuVorlan"), scenes::look::vorlanSkins()[0].texture.get());
    // Tapping the free skin keeps it on; nothing could be worn for free that was not owned.
    EXPECT_TRUE(s.tap("buySkinG0"));
    EXPECT_EQ(s.stored(pref::kMoney), 0);
}

TEST(Shop, APriceEqualToTheBalanceLeavesNothingAndKeepsTheOldSkinOn) {
    // The balance is exactly the price, the edge at which a purchase must still go through and
    // leave 0.
    Shop s(price(1, 2));
    // Forgets the sounds made while the shop was opened, so the count is the purchase alone.
    s.world.audio().clearRequests();
    // Brings up the Vorlan's set; the defenders' buttons are hidden while it is shown.
    ASSERT_TRUE(s.tap("chekColor2"));
    ASSERT_TRUE(s.tap("buySkinG2"));
    EXPECT_EQ(s.shop().money, 0);
    EXPECT_EQ(s.text("momeyText"), "0");
    EXPECT_EQ(s.stored(pref::kMoney), 0);
    EXPECT_EQ(s.stored("skinBuyG2"), 1);
    EXPECT_EQ(s.stored(pref::kSkinG), 0) << "buying is not wearing";
    EXPECT_EQ(s.world.audio().timesPlayed("purchase"), 1);
    EXPECT_FALSE(s.find("buySkinG2")->findChild("costText2")->activeSelf());

    // The second tap wears it without charging.
    ASSERT_TRUE(s.tap("buySkinG2"));
    EXPECT_EQ(s.stored(pref::kSkinG), 2);
    EXPECT_EQ(s.stored(pref::kMoney), 0);
    EXPECT_TRUE(s.find("buySkinG2")->findChild("selectGalka2")->activeSelf());
    EXPECT_FALSE(s.find("buySkinG0")->findChild("selectGalka0")->activeSelf());
    EXPECT_EQ(s.worn("previewVorlanFigure"), scenes::look::vorlanSkins()[2].texture.get());
    EXPECT_EQ(s.worn("menuVorlan"), scenes::look::vorlanSkins()[2].texture.get());
}

TEST(Shop, ARefusedPurchasePlaysItsSoundAndWritesNothing) {
    // One short of the price, the largest balance that must be refused.
    Shop s(price(0, 1) - 1);
    s.world.audio().clearRequests();
    ASSERT_TRUE(s.tap("buySkin1"));
    EXPECT_EQ(s.world.audio().timesPlayed("no_money"), 1);
    EXPECT_EQ(s.shop().money, price(0, 1) - 1);
    // Still -1 and not 0: the refused tap did not write the key at all.
    EXPECT_EQ(s.stored("skinBuy1"), -1);
    EXPECT_EQ(s.stored(pref::kSkin), -1);
}

TEST(Shop, TheTwoSetsAreIndependent) {
    Shop s(10000);
    ASSERT_TRUE(s.tap("buySkin3"));
    // The first tap bought the skin and this one wears it, at no further charge; the balance at
    // the end is down by just two prices.
    ASSERT_TRUE(s.tap("buySkin3"));
    ASSERT_TRUE(s.tap("chekColor2"));
    EXPECT_FALSE(s.shown("buySkin3"));
    EXPECT_TRUE(s.shown("buySkinG1"));
    ASSERT_TRUE(s.tap("buySkinG1"));
    EXPECT_EQ(s.stored(pref::kSkin), 3);
    EXPECT_EQ(s.stored(pref::kSkinG), 0);
    EXPECT_EQ(s.stored("skinBuy3"), 1);
    // Zero and not -1, because a purchase writes the flags of both sets, including those of skins
    // not owned. Owning number 3 of one set must not mark number 3 of the other.
    EXPECT_EQ(s.stored("skinBuyG3"), 0);
    EXPECT_EQ(s.stored("skinBuyG1"), 1);
    EXPECT_EQ(s.stored("skinBuy1"), 0);
    EXPECT_EQ(s.stored(pref::kMoney), 10000 - price(0, 3) - price(1, 1));
}

TEST(Shop, AStoredSkinOutsideItsSetWearsTheFirst) {
    // One below the set, the first index past its four skins, and one far beyond.
    for (int bad : {-1, 4, 1000000}) {
        // A plain GameWorld, since the Shop fixture would load the menu before the bad index could
        // be stored.
        GameWorld g;
        g.world.prefs().setInt(pref::kSkinG, bad);
        testing_support::pastFirstStart(g.world);
        g.load(scene::kMenu.index);
        g.frames(2);
        EXPECT_EQ(ShopManager::instance->currSkinG, 0) << bad;
        EXPECT_TRUE(g.find("buySkinG0")->findChild("selectGalka0")->activeSelf()) << bad;
        EXPECT_EQ(wornBy(g, "menuVorlan"), scenes::look::vorlanSkins()[0].texture.get()) << bad;
    }
}

TEST(Shop, AnAppliedSkinShowsInTheOfficeToo) {
    GameWorld g;
    // The two sets get different indexes, 3 and 2, so figures that read each other's key would
    // wear the wrong texture.
    g.world.prefs().setInt(pref::kSkinG, 3);
    g.world.prefs().setInt(pref::kSkin, 2);
    g.load(scene::kOffice.index);
    g.frames(2);
    for (const char* defender : {"Pelko", "Vexo"}) {
        EXPECT_EQ(wornBy(g, defender, "body/torso"), scenes::look::defenderSkins()[2].texture.get()) << defender;
    }
    for (const char* figure : {"vorlanAtDoors0", "vorlanAtDoors1"}) {
        // The door figures are switched on by hand and given a frame before their texture is read.
        g.find(figure)->SetActive(true);
        g.frames(1);
        EXPECT_EQ(wornBy(g, figure), scenes::look::vorlanSkins()[3].texture.get()) << figure;
    }
}

TEST(Shop, ErasingReloadsSoALaterBuyCannotWriteTheOldStateBack) {
    Shop s(5000);
    ASSERT_TRUE(s.tap("buySkin2"));
    ASSERT_TRUE(s.tap("askClearSave"));
    ASSERT_TRUE(s.shown("clearConfirm"));
    ASSERT_TRUE(s.tap("clearSave"));
    EXPECT_FALSE(s.shown("clearConfirm"));
    // The manager in memory has to be back at 0 as well as the storage. If it kept the balance
    // left after buying skin 2, the next select would write that and the skin's flag back.
    EXPECT_EQ(s.shop().money, 0);
    EXPECT_EQ(s.text("momeyText"), "0");
    EXPECT_TRUE(s.find("buySkin2")->findChild("costText2")->activeSelf());
    ASSERT_TRUE(s.tap("buySkin0"));  // a select writes the whole shop
    EXPECT_EQ(s.stored(pref::kMoney), 0);
    EXPECT_EQ(s.stored("skinBuy2"), 0);
}

TEST(Shop, MoneyStopsAtTheLargestValue) {
    Shop s(std::numeric_limits<int>::max() - 100);
    // The sum would be 200 past the largest int, and signed overflow is undefined, so the addition
    // has to stop at the limit.
    s.shop().rewardMoney(300);
    EXPECT_EQ(s.shop().money, std::numeric_limits<int>::max());
    EXPECT_EQ(s.stored(pref::kMoney), std::numeric_limits<int>::max());
}

TEST(Shop, AMoneyRewardIsSavedAtOnceSoLeavingRightAfterKeepsIt) {
    Shop s(100);
    ASSERT_TRUE(s.tap("ShowRewardAdsmoney"));
    s.frames(2);
    EXPECT_EQ(s.text("momeyText"), "400");
    EXPECT_EQ(s.stored(pref::kMoney), 400);
    // The second load builds the shop from storage again, so the 400 (100 and the reward of 300)
    // can only come from what was saved.
    s.load(scene::kMenu.index);
    s.frames(2);
    EXPECT_EQ(ShopManager::instance->money, 400);
}

} // namespace
