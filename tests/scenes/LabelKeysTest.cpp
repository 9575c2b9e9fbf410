// Every label a player can read, in every scene, speaks both languages: it carries a key that
// both tables hold, or is marked as reading the same in every language (numbers, arrows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageTables.h"
#include "game/localization/RichTextLocalization.h"
#include "game/localization/TextLocalization.h"
#include "game/localization/Untranslated.h"
#include "scenes/look/TelephoneCall.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ObjectPath.h"

namespace {

using testing_support::pathOf;

// Both checks are non-fatal, so a key absent from both tables is reported once for each file and
// the scan goes on to the next label.
void expectInBothTables(const std::string& key, const std::string& where) {
    EXPECT_NE(builtInTables().english->find(key), nullptr)
        << where << " uses the key '" << key << "', which assets/localization/english.txt lacks";
    EXPECT_NE(builtInTables().russian->find(key), nullptr)
        << where << " uses the key '" << key << "', which assets/localization/russian.txt lacks";
}

// Label is the component that holds the text and Keyed the one that holds its key, both looked for
// on the same object. A Keyed component settles the matter by its key alone; the Untranslated mark
// is only asked for when there is none.
template <class Label, class Keyed>
void checkLabels(testing_support::GameWorld& game, const std::string& scene) {
    for (Label* label : game.world.findObjectsOfType<Label>(true)) {
        const eng::GameObject* o = label->gameObject();
        const std::string where = scene + ": the label " + pathOf(o) + " (\"" + label->text + "\")";
        if (const Keyed* keyed = o->GetComponent<Keyed>())
            expectInBothTables(keyed->key, where);
        else
            EXPECT_NE(o->GetComponent<Untranslated>(), nullptr)
                << where << " has no key. Build it with kit::tr(\"some.key\") and add some.key to both "
                << "assets/localization/english.txt and russian.txt, or with kit::asIs(...) if it reads the same in "
                << "every language";
    }
}

class EveryScene : public ::testing::TestWithParam<int> {};

TEST_P(EveryScene, EveryLabelIsKeyedInBothTablesOrMarkedUntranslated) {
    testing_support::GameWorld game;
    const eng::SceneInfo* info = game.world.scenes().byIndex(GetParam());
    // Fatal, because info->name is read below to name the scene in the failure messages.
    ASSERT_NE(info, nullptr);
    game.load(GetParam());
    game.frames(1);
    const std::string scene = "scene " + std::to_string(GetParam()) + " (" + info->name + ")";
    checkLabels<eng::Text, TextLocalization>(game, scene);
    checkLabels<eng::RichText, RichTextLocalization>(game, scene);
    // Words shown by code rather than a label's own key.
    for (const auto* call : game.world.findObjectsOfType<scenes::look::TelephoneCall>(true))
        for (const std::string& key : call->lines) expectInBothTables(key, scene + ": the telephone");
}

// Each language gets a world of its own, so nothing the first load set up can answer for the
// second. The language is set before the load, so that texts filled in while the scene opens
// already use it, and the log is cleared last, so that the count covers just the load and the two
// frames.
TEST_P(EveryScene, LoadsInEitherLanguageWithoutAMissingText) {
    for (const char* language : {"Russian", "English"}) {
        testing_support::GameWorld game;
        game.world.platform().setSystemLanguage(language);
        eng::Log::clear();
        game.load(GetParam());
        game.frames(2);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on the empty log of a quiet load.
        EXPECT_EQ(eng::Log::count("[ Localization ]"), 0) << language << ": " << eng::Log::lines().front();
    }
}

// Runs while gtest registers the parameterised tests, before the first of them starts. The world
// here is built just to read the scene list, so a newly listed scene gets both tests without a
// change in this file.
std::vector<int> sceneIndices() {
    testing_support::GameWorld game;
    std::vector<int> out;
    for (const eng::SceneInfo& s : game.world.scenes().all()) out.push_back(s.index);
    return out;
}

// Index 3 gives the test name suffix "scene3"; gtest needs these suffixes to be unique.
INSTANTIATE_TEST_SUITE_P(Scenes, EveryScene, ::testing::ValuesIn(sceneIndices()),
                         [](const ::testing::TestParamInfo<int>& i) { return "scene" + std::to_string(i.param); });

} // namespace
