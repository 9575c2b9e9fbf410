// The language keeper: which language a start picks, switching, the one keeper across scene
// loads, and what a missing key does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/localization/EnglishButton.h"
#include "game/localization/LabelKey.h"
#include "game/localization/LanguageTables.h"
#include "game/localization/Localization.h"
#include "game/localization/RichTextLocalization.h"
#include "game/localization/RussianButton.h"
#include "game/localization/TextLocalization.h"
#include "tests/support/GameWorld.h"
#include "tests/support/CaseName.h"

namespace {

using testing_support::PrintTo;

// The whole log line for one fixed key. It is compared for equality with the last line as well as
// counted, so the prefix and the spacing matter.
constexpr const char* kMissingWarning = "[ Localization ] Table or key not found ! Key: <no.such.key>";

// Reads a label by its path from the scene's root, hidden labels included. A missing object is
// recorded as a failure and answered with "(missing)", so the test can go on. The object found
// must itself carry an eng::Text, as that is read unchecked.
std::string textOf(testing_support::GameWorld& game, const std::string& path) {
    eng::GameObject* o = game.find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<eng::Text>()->text : "(missing)";
}

// The game started on a device with this language, one frame into the scene.
void start(testing_support::GameWorld& game, const char* device, int scene) {
    // Set before the load, because the language is decided while the scene starts.
    game.world.platform().setSystemLanguage(device);
    game.load(scene);
    game.frames(1);
}

// Expected words come from the built-in tables, so rewording a text does not break these tests.
// The key must exist there, since the result of find is dereferenced directly.
std::string english(const char* key) { return *builtInTables().english->find(key); }
std::string russian(const char* key) { return *builtInTables().russian->find(key); }

// A start of the game on a device with this language and this stored choice.
struct Start {
    const char* name;
    const char* device;
    // Null and a stored text are different starts: null leaves the preference absent, which the
    // test later checks with hasKey.
    const char* stored;  // null: nothing stored
    const char* language;
};

class LanguageAtStart : public ::testing::TestWithParam<Start> {};

TEST_P(LanguageAtStart, FollowsTheStoredChoiceElseTheDevice) {
    const Start& s = GetParam();
    testing_support::GameWorld game;
    game.world.platform().setSystemLanguage(s.device);
    // Has to happen before the load, like the device language: both are inputs to the decision
    // made while the scene starts.
    if (s.stored) game.world.prefs().setString(pref::kLanguage, s.stored);
    game.load(scene::kMenu.index);
    game.frames(1);
    ASSERT_NE(Localization::Instance(), nullptr);
    EXPECT_EQ(Localization::Instance()->Language(), s.language);
    const bool ru = std::string(s.language) == Localization::kRussian;
    EXPECT_EQ(textOf(game, "MenuCanvas/gmenu/mainColumn/newGame/label"), ru ? russian("menu.newGame") : english("menu.newGame"));
    // Deciding is not choosing: nothing is written until a language button is pressed.
    EXPECT_EQ(game.world.prefs().hasKey(pref::kLanguage), s.stored != nullptr);
    if (s.stored) {
        // The stored text must come through unchanged even when it names no known language:
        // "Klingon" stays in the store while the game runs in English.
        EXPECT_EQ(game.world.prefs().getString(pref::kLanguage), s.stored);
    }
}

// With nothing stored, "Russian" as the device language gives Russian, while German and Ukrainian
// give English. A stored choice beats the device in both directions. An unknown stored value gives
// English even on a Russian device, so it does not fall back to the device's language.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageAtStart,
    ::testing::Values(Start{"RussianDeviceNothingStored", "Russian", nullptr, "Russian"},
                      Start{"GermanDeviceNothingStored", "German", nullptr, "English"},
                      Start{"UkrainianDeviceNothingStored", "Ukrainian", nullptr, "English"},
                      Start{"EnglishStoredOnARussianDevice", "Russian", "English", "English"},
                      Start{"RussianStoredOnAGermanDevice", "German", "Russian", "Russian"},
                      Start{"UnknownStoredValueOnARussianDevice", "Russian", "Klingon", "English"}),
    testing_support::ByName{});

// The office is loaded directly, with no menu before it, so the labels cannot depend on the menu
// having set the language up first.
TEST(Localization, ASceneStartedOnItsOwnIsLabelled) {
    testing_support::GameWorld game;
    start(game, "Russian", scene::kOffice.index);
    EXPECT_EQ(textOf(game, "totalCanvas/roomCanvas/OnOpenTVClick/label"), russian("hud.cameras"));
}

// The process id keeps test runs going on at the same time apart. Whatever an earlier run left
// under the same name is removed first, so the store in the folder starts out empty.
std::filesystem::path freshFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Each block is one run of the game. The first world is destroyed at the end of its block, before
// the second opens the same file, so the choice can reach the second run only through the disk.
TEST(Localization, ASwitchRelabelsHiddenPanelsAtOnceAndOutlivesARestart) {
    const auto dir = freshFolder("nightoffice-language");
    {
        testing_support::GameWorld game;
        // The file-backed store has to be in place before the load, because the stored choice is
        // read while the scene starts.
        game.world.setService<eng::PrefStore>(eng::PrefStore::open(dir / "prefs.db"));
        game.load(scene::kMenu.index);
        game.frames(1);
        // Makes sure the newspaper panel really is hidden; otherwise the check after the switch
        // would prove nothing about hidden labels.
        ASSERT_FALSE(game.find("MenuCanvas/gzaeta")->activeInHierarchy());
        ASSERT_EQ(textOf(game, "MenuCanvas/gzaeta/headline"), english("newspaper.headline"));

        // The handler is called directly and no frame runs before the checks, so the relabelling
        // and the write to the store must both be finished when OnButtonClick returns.
        game.find("MenuCanvas")->AddComponent<RussianButton>()->OnButtonClick();
        EXPECT_EQ(textOf(game, "MenuCanvas/gzaeta/headline"), russian("newspaper.headline"));
        EXPECT_EQ(textOf(game, "MenuCanvas/loading/loadingTip"), russian("loading.tip"));
        EXPECT_EQ(textOf(game, "MenuCanvas/gmenu/mainColumn/exit/label"), russian("menu.exit"));
        EXPECT_EQ(game.world.prefs().getString(pref::kLanguage), "Russian");
        // On disk before the frame ends.
        EXPECT_EQ(game.world.prefs().pendingChanges(), 0u);
    }
    {
        testing_support::GameWorld game;
        game.world.setService<eng::PrefStore>(eng::PrefStore::open(dir / "prefs.db"));
        game.load(scene::kMenu.index);
        game.frames(1);
        // Neither run sets a device language and the first one began in English, so Russian here
        // can come only from the stored choice.
        EXPECT_EQ(Localization::Instance()->Language(), "Russian");
        EXPECT_EQ(textOf(game, "MenuCanvas/gmenu/mainColumn/exit/label"), russian("menu.exit"));

        game.find("MenuCanvas")->AddComponent<EnglishButton>()->OnButtonClick();
        EXPECT_EQ(textOf(game, "MenuCanvas/gmenu/mainColumn/exit/label"), english("menu.exit"));
        EXPECT_EQ(game.world.prefs().getString(pref::kLanguage), "English");
    }
    std::filesystem::remove_all(dir);
}

// The keeper is followed by its pointer through the loads: it must stay the same object, stay the
// only one, and still label scenes that were built after it.
TEST(Localization, TenMenuReloadsLeaveOneKeeperThatLabelsEachNewScene) {
    testing_support::GameWorld game;
    start(game, "Russian", scene::kMenu.index);
    Localization* first = Localization::Instance();
    ASSERT_NE(first, nullptr);
    // The device says Russian, so a keeper made anew by a reload would decide for Russian, and the
    // English texts expected after the loop would be missing.
    first->Language(Localization::kEnglish);  // a language only the surviving keeper knows
    for (int i = 0; i < 10; ++i) {
        game.world.loadScene(scene::kMenu.index);
        game.frames(2);
        // Checked after each load rather than once at the end, so a keeper left over by one load
        // is reported with the number of that load.
        EXPECT_EQ(game.world.findObjectsOfType<Localization>(true).size(), 1u) << "after load " << i + 1;
        EXPECT_EQ(game.world.find("Localization"), first->gameObject());
        EXPECT_EQ(Localization::Instance(), first);
    }
    EXPECT_EQ(textOf(game, "MenuCanvas/gmenu/mainColumn/newGame/label"), english("menu.newGame"));
    EXPECT_EQ(textOf(game, "MenuCanvas/gzaeta/headline"), english("newspaper.headline"));
    // Into a night and back, by name as the pause's restart does.
    game.world.loadScene(scene::kOffice.index);
    game.frames(2);
    EXPECT_EQ(textOf(game, "totalCanvas/roomCanvas/OnOpenTVClick/label"), english("hud.cameras"));
    game.world.loadScene(scene::kMenu.name);
    game.frames(2);
    EXPECT_EQ(game.world.findObjectsOfType<Localization>(true).size(), 1u);
    EXPECT_EQ(Localization::Instance(), first);
}

// A second keeper must not replace the first, but its two documents must not be lost with it: the
// first keeper takes them over and shows the one for its own language.
TEST(Localization, ALaterKeeperHandsItsDocumentsOverAndGoes) {
    testing_support::GameWorld game;
    start(game, "Russian", scene::kMenu.index);
    Localization* keeper = Localization::Instance();
    eng::GameObject* ru = game.world.create("ruPoster");
    eng::GameObject* en = game.world.create("enPoster");
    eng::GameObject* second = game.world.create("secondKeeper");
    // Kept inactive while the component is added and filled, so that it wakes at SetActive(true)
    // with both documents already in place.
    second->SetActive(false);
    auto* late = second->AddComponent<Localization>();
    late->russianDocument = ru;
    late->englishDocument = en;
    second->SetActive(true);
    // After this frame the second keeper is gone, as the count below shows, so late and second
    // must not be used any more.
    game.frames(1);
    EXPECT_EQ(Localization::Instance(), keeper);
    EXPECT_EQ(game.world.findObjectsOfType<Localization>(true).size(), 1u);
    // The running language is Russian, so the Russian document is shown and the English one
    // hidden, though both objects were active when created.
    EXPECT_TRUE(ru->activeSelf());
    EXPECT_FALSE(en->activeSelf());
    // The click goes through a static method and no longer involves the second keeper. That both
    // documents change places shows that the first one now holds them.
    Localization::OnEnglishButtonClick();
    EXPECT_FALSE(ru->activeSelf());
    EXPECT_TRUE(en->activeSelf());
}

TEST(Localization, ASwitchRelabelsPlainAndRichLabelsHiddenOrNotAndARenamedKeyWaitsForIt) {
    testing_support::GameWorld game;
    game.load(scene::kEnding.index);
    game.frames(1);
    eng::GameObject* panel = game.world.create("panel");
    eng::GameObject* plainObject = game.world.create("plain", panel);
    auto* plain = plainObject->AddComponent<eng::Text>();
    eng::GameObject* richObject = game.world.create("rich", panel);
    auto* rich = richObject->AddComponent<eng::RichText>();
    // Hidden before the key components are added, so the switch has to reach labels whose panel is
    // not active at the time.
    panel->SetActive(false);
    // Set up as a scene does: the label found at once, so a hidden one can be filled.
    auto* plainKey = plainObject->AddComponent<TextLocalization>();
    plainKey->text = plain;
    plainKey->Key("menu.exit");
    auto* richKey = richObject->AddComponent<RichTextLocalization>();
    richKey->text = rich;
    richKey->Key("menu.resume");

    // One call relabels the plain and the rich label together, with no frame in between.
    Localization::OnRussianButtonClick();
    EXPECT_EQ(plain->text, russian("menu.exit"));
    EXPECT_EQ(rich->text, russian("menu.resume"));

    // Key only notes the new name. The label goes on showing "menu.resume" until something labels
    // it again, here the switch to English further down.
    richKey->Key("menu.newGame");
    EXPECT_EQ(rich->text, russian("menu.resume"));
    // Apply writes the words it is given and leaves the key alone, so the next switch replaces "as
    // given" with the text of "menu.newGame".
    richKey->Apply("as given");
    EXPECT_EQ(rich->text, "as given");
    Localization::OnEnglishButtonClick();
    EXPECT_EQ(rich->text, english("menu.newGame"));
    EXPECT_EQ(plain->text, english("menu.exit"));
}

TEST(Localization, WordsPickedAtRunTimeFollowALaterSwitch) {
    testing_support::GameWorld game;
    start(game, "Russian", scene::kEnding.index);
    eng::GameObject* o = game.world.create("state");
    auto* label = o->AddComponent<eng::Text>();
    o->AddComponent<TextLocalization>()->Key("menu.exit");
    // say changes the label's key as well as its words. If it wrote the words alone, the switch
    // below would bring back "menu.exit", the key given first.
    localization::say(label, "menu.resume");
    EXPECT_EQ(label->text, russian("menu.resume"));
    Localization::OnEnglishButtonClick();
    EXPECT_EQ(label->text, english("menu.resume"));

    // A label without a key component is given the words of the moment.
    auto* bare = game.world.create("bare")->AddComponent<eng::Text>();
    localization::say(bare, "menu.exit");
    EXPECT_EQ(bare->text, english("menu.exit"));
}

TEST(Localization, AMissingKeyGivesTheEmptyTextAndOneWarningEachLookUp) {
    testing_support::GameWorld game;
    game.load(scene::kMenu.index);
    game.frames(1);
    // Drops what loading the menu logged, so the counts below belong to the two look-ups.
    eng::Log::clear();
    EXPECT_EQ(Localization::Find("no.such.key"), "");
    // The same key is asked for twice on purpose: a missing key is not remembered as already
    // reported, so two look-ups give two warnings.
    EXPECT_EQ(Localization::Find("no.such.key"), "");
    EXPECT_EQ(eng::Log::count(kMissingWarning), 2);
    EXPECT_EQ(eng::Log::lines().back(), kMissingWarning);

    // A label keyed so is blanked, with one warning as it is labelled.
    eng::GameObject* o = game.world.create("stray");
    // Inactive while its key is set, so that the labelling, and with it the warning, comes at
    // SetActive(true), after the log has been cleared.
    o->SetActive(false);
    auto* t = o->AddComponent<eng::Text>();
    t->text = "old words";
    o->AddComponent<TextLocalization>()->key = "no.such.key";
    eng::Log::clear();
    o->SetActive(true);
    // The old words must go: a label with a wrong key shows nothing rather than a stale text.
    EXPECT_EQ(t->text, "");
    EXPECT_EQ(eng::Log::count(kMissingWarning), 1);
    // The total is checked beside the count of the warning, so a second message in other words
    // would fail too.
    EXPECT_EQ(eng::Log::lines().size(), 1u);
}

// No scene is loaded, so no keeper is made, and the static calls must answer without one. It also
// needs the worlds of earlier tests in the same process to have let go of their keeper.
TEST(Localization, WithoutAKeeperEveryLookUpIsEmptyAndWarned) {
    testing_support::GameWorld game;
    eng::Log::clear();
    EXPECT_FALSE(Localization::OnScene());
    EXPECT_EQ(Localization::Find("no.such.key"), "");
    EXPECT_EQ(eng::Log::count(kMissingWarning), 1);
    EXPECT_TRUE(Localization::Keys().empty());
}

TEST(Localization, KeysAreTheEnglishTablesInOrderAndLocalTimeFollowsTheLanguage) {
    testing_support::GameWorld game;
    game.load(scene::kMenu.index);
    game.frames(1);
    const auto keys = Localization::Keys();
    // An assertion, because front() below must not be called on an empty list.
    ASSERT_EQ(keys.size(), builtInTables().english->Entries().size());
    EXPECT_EQ(keys.front(), builtInTables().english->Entries().front().key);
    // In English the text comes back unchanged, both for "h" and for "M".
    EXPECT_EQ(Localization::LocalTime("12h"), "12h");
    EXPECT_EQ(Localization::LocalTime("5M"), "5M");
    Localization::Instance()->Language(Localization::kRussian);
    // In Russian "h" becomes "ч" and a capital "M" becomes "м", wherever they stand. In "hhMm"
    // both h's and the M are replaced while the small "m" stays, which gives "ччмm".
    EXPECT_EQ(Localization::LocalTime("12h"), "12ч");
    EXPECT_EQ(Localization::LocalTime("5M"), "5м");
    EXPECT_EQ(Localization::LocalTime("hhMm"), "ччмm");
}

} // namespace
