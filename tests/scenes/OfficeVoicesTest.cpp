// The office's spoken lines: every telephone message in both languages sounds, lasts as
// long as its words, and comes out the same whatever was said before it; the office plays
// them with the words on screen; and the Vorlan's figures walk.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Speech.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/ambient/randomAnimation.h"
#include "game/ambient/randomVoiceLizard.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/TelephoneCall.h"
#include "scenes/office/OfficeVoicesLines.h"
#include "game/localization/LanguageTables.h"
#include "game/localization/Localization.h"
#include "tests/support/GameWorld.h"

using scenes::office::kCallKeys;

// A call's words in a language, as its table holds them.
std::string tableWords(int night, std::string_view language) {
    // Nights count from 1 and the keys from 0, so night must lie between 1 and kCallNights. A
    // language other than "ru" reads the English table, and a key the table lacks gives an empty
    // string.
    const LanguageTables& t = builtInTables();
    const std::string* w = (language == "ru" ? t.russian : t.english)->find(kCallKeys[night - 1]);
    return w ? *w : std::string();
}
using scenes::office::kCallerVoice;

namespace {

// Words are runs between white space, with punctuation left attached: "Hello? Hello there." counts
// 3.
int wordsIn(std::string_view line) {
    std::istringstream in{std::string(line)};
    int n = 0;
    for (std::string w; in >> w;) ++n;
    return n;
}

// Root mean square of the samples from `from` up to but not including `to`, which must not pass
// the end. For 0.3 and -0.4 it is the root of 0.25 / 2, about 0.35. An empty range gives 0 instead
// of dividing by zero.
float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

struct Spoken {
    int night;
    const char* language;
    // Looked up when asked for, so the test parameter itself carries just a night and a language.
    std::string words() const { return tableWords(night, language); }
};

std::vector<Spoken> everyCall() {
    std::vector<Spoken> all;
    for (int n = 1; n <= scenes::office::kCallNights; ++n)
        for (const char* lang : {"en", "ru"}) all.push_back({n, lang});
    return all;
}

class CallSpeech : public ::testing::TestWithParam<Spoken> {
protected:
    // A fatal failure in SetUp skips the test body, so a machine without the voices reports this
    // one message instead of a string of failed lines.
    void SetUp() override { ASSERT_TRUE(eng::Speech::available()) << "espeak-ng and its voice data are installed"; }
};

TEST_P(CallSpeech, SoundsForAsLongAsItsWords) {
    const Spoken c = GetParam();
    auto clip = eng::Speech::say("call", c.words(), c.language, kCallerVoice);
    ASSERT_TRUE(clip);
    const int words = wordsIn(c.words());
    // Between a brisk 0.2 s and a drawled 0.8 s a word, with the tape's lead-in and tail.
    EXPECT_GT(clip->length(), 0.2f * static_cast<float>(words)) << c.words();
    // Ten words must take more than 2 s and less than 9 s; the extra second is allowed at the
    // upper end alone.
    EXPECT_LT(clip->length(), 0.8f * static_cast<float>(words) + 1.0f) << c.words();
    // Loud enough to follow over the office's hum through the whole line, not a click and silence.
    const std::size_t n = clip->samples.size();
    // Multiplying before dividing keeps the quarters adjoining and ends the last one exactly at n:
    // 10 samples split at 0, 2, 5, 7 and 10.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float level = rms(clip->samples, n * static_cast<std::size_t>(quarter) / 4, n * static_cast<std::size_t>(quarter + 1) / 4);
        EXPECT_GT(level, 0.03f) << c.words() << " quarter " << quarter;
    }
    float peak = 0.0f;
    for (float v : clip->samples) peak = std::max(peak, std::fabs(v));
    // A sample beyond 1 would be past full scale.
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);
}

TEST_P(CallSpeech, ComesOutTheSameWhateverWasSaidBefore) {
    const Spoken c = GetParam();
    auto first = eng::Speech::say("call", c.words(), c.language, kCallerVoice);
    ASSERT_TRUE(first);
    // A copy of the samples, so the comparison at the end does not depend on what happens to the
    // first clip.
    const std::vector<float> kept = first->samples;
    // Other lines in between, in the other language too, then the line made afresh.
    for (const Spoken& other : everyCall()) eng::Speech::say("other", other.words(), other.language, {});
    eng::Speech::forget();
    auto again = eng::Speech::say("call", c.words(), c.language, kCallerVoice);
    ASSERT_TRUE(again);
    // A different object shows that forget() dropped the kept line; otherwise the next check would
    // compare a clip with itself.
    EXPECT_NE(first.get(), again.get());
    // Exact equality, sample by sample: no tolerance for state carried over from other lines.
    EXPECT_EQ(again->samples, kept);
}

// Gives names such as night1_en. gtest needs them unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Telephone, CallSpeech, ::testing::ValuesIn(everyCall()),
                         [](const ::testing::TestParamInfo<Spoken>& info) {
                             return "night" + std::to_string(info.param.night) + "_" + info.param.language;
                         });

TEST(Speech, ALineIsMadeOnceAndKept) {
    const char* line = "Is anybody there?";
    auto a = eng::Speech::say("a", line, "en");
    // The clip's name differs, but the words and language are the same, and those decide which
    // kept clip comes back.
    auto b = eng::Speech::say("b", line, "en");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(eng::Speech::timesMade(line, "en"), 1);
}

TEST(Speech, AnUnknownLanguageSpeaksEnglishAfterOneLine) {
    eng::Log::setEcho(false);
    // Emptied first, so the count below covers this test's message alone.
    eng::Log::clear();
    auto clip = eng::Speech::say("x", "Hello there.", "xx");
    ASSERT_TRUE(clip);
    EXPECT_EQ(eng::Log::count("no voice for language"), 1);
    // The fallback shares the clip kept for English, so asking for the same words in "en" gives
    // back the same object.
    EXPECT_EQ(clip.get(), eng::Speech::say("y", "Hello there.", "en").get());
}

TEST(Speech, TheRussianAndTheEnglishLineDiffer) {
    auto en = eng::Speech::say("en", tableWords(1, "en"), "en", kCallerVoice);
    auto ru = eng::Speech::say("ru", tableWords(1, "ru"), "ru", kCallerVoice);
    ASSERT_TRUE(en && ru);
    EXPECT_NE(en->samples, ru->samples);
}

class OfficeVoices : public ::testing::Test {
protected:
    testing_support::GameWorld game;
    void SetUp() override {
        game.load(scene::kOffice.index);
        game.frames(1);
        ASSERT_NE(CCTV::instance, nullptr);
    }
};

TEST_F(OfficeVoices, EachCallRingsThenSpeaksTheWordsItsSubtitleShows) {
    for (int night = 1; night <= 5; ++night) {
        game.world.prefs().setInt(pref::kSave, night);
        game.load(scene::kOffice.index);
        game.frames(1);
        // Looked up after each load, because every round opens the office anew with its own night.
        auto* call = game.world.findObjectsOfType<scenes::look::TelephoneCall>().front();
        ASSERT_EQ(call->lines.size(), 5u);
        const auto& sounds = CCTV::instance->telephoneSound;
        ASSERT_EQ(sounds.size(), 5u);
        // A night plays one call; the others are never made.
        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(sounds[static_cast<std::size_t>(other - 1)] != nullptr, other == night) << "night " << night << ", call " << other;
        const auto& clip = sounds[static_cast<std::size_t>(night - 1)];
        ASSERT_TRUE(clip) << "night " << night;
        // The call holds table keys, not words; Find turns the key into the words of the current
        // language, and those are spoken again below for comparison.
        EXPECT_EQ(call->lines[static_cast<std::size_t>(night - 1)], kCallKeys[night - 1]);
        const std::string words = Localization::Find(kCallKeys[night - 1]);
        auto voice = eng::Speech::say("call", words, scenes::office::voiceLanguage(game.world), kCallerVoice);
        ASSERT_TRUE(voice);
        // The office's clip is the ringing and the voice joined in one, so its length is the sum
        // of both, to within a millisecond.
        EXPECT_NEAR(clip->length(), scenes::look::kTelephoneRingSeconds + voice->length(), 1e-3f) << "night " << night;
    }
}

// Sent from the doors by the second gift, he cries out once, and his idle lines stop.
TEST_F(OfficeVoices, HeCriesOutWhenTheDefendersSendHimOff) {
    randomVoiceLizard* voice = game.world.findObjectsOfType<randomVoiceLizard>().front();
    // With isHideGG still down he must stay silent, which ties the cry below to the flag.
    game.frames(2);
    EXPECT_FALSE(voice->kick);
    CCTV::instance->isHideGG = true;
    game.frames(1);
    EXPECT_TRUE(voice->kick);
    EXPECT_TRUE(voice->kikplay);
    CCTV::instance->isHideGG = false;
    game.seconds(5.0);
    EXPECT_FALSE(voice->kikplay);  // no second cry while the flag stays down
}

TEST_F(OfficeVoices, EveryFigureOfTheVorlanWalksOneOfHisFourWalks) {
    std::vector<eng::GameObject*> figures;
    for (CameraView* room : CCTV::instance->cameras) figures.push_back(room->vorlanObject);
    for (auto& door : CCTV::instance->vorlanAtDoors) figures.push_back(door);
    // The figures in the camera rooms and those at the doors together.
    ASSERT_EQ(figures.size(), 10u);
    for (eng::GameObject* f : figures) {
        auto* anim = f->GetComponent<eng::Animator>();
        ASSERT_NE(anim, nullptr) << f->name;
        // Counts the walk flags that are set. Exactly one may be: none would leave the figure
        // without a walk, and two would not settle which it uses.
        int set = 0;
        for (auto walk : randomAnimation::kWalks) set += anim->GetBool(walk) ? 1 : 0;
        EXPECT_EQ(set, 1) << f->name;
    }
}

TEST_F(OfficeVoices, AShownFigureMovesInItsWalk) {
    eng::GameObject* figure = CCTV::instance->cameras[0]->vorlanObject;
    auto* anim = figure->GetComponent<eng::Animator>();
    eng::GameObject* arm = figure->findChild("body/upper/armLeft");
    ASSERT_NE(arm, nullptr);
    // Shown first, then given two frames to enter its walk state before the arm's pose is taken.
    figure->SetActive(true);
    game.frames(2);
    EXPECT_EQ(anim->currentState().rfind("walk", 0), 0u) << anim->currentState();
    const eng::Quat before = arm->transform.localRotation;
    game.seconds(0.7);  // half a stride
    const eng::Quat after = arm->transform.localRotation;
    // For unit quaternions this is 1 when both rotations are the same; fabs is needed because q
    // and -q are one rotation. Below 0.9999 the arm has turned by more than about 1.6 degrees.
    const float same = std::fabs(before.x * after.x + before.y * after.y + before.z * after.z + before.w * after.w);
    EXPECT_LT(same, 0.9999f);
}

} // namespace
