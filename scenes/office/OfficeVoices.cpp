/*
 * Picks the language the office speaks, looks up the words of the telephone call, and builds the
 * voices, scare sounds and walks of a night. Each bank of lines becomes a list of clips through
 * spoken(), and a component holding that list plays it. Sources go under the sounds root while
 * most components sit on "OfficeVoices". The CCTV must already hold its cameras and door figures,
 * because the walks are added to whatever it lists at that moment.
 */
#include "scenes/office/OfficeVoices.h"

#include "game/localization/LanguageTables.h"
#include "game/localization/Localization.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/ambient/OlmekVoice.h"
#include "game/ambient/randomAnimation.h"
#include "game/ambient/randomVoiceLizard.h"
#include "game/ambient/scrimerSound.h"
#include "game/ambient/speedAnim.h"
#include "game/office/CCTV.h"
#include "game/office/CameraView.h"
#include "scenes/kit/Sounds.h"
#include "scenes/look/KickCry.h"
#include "scenes/look/LookSounds.h"
#include "scenes/look/VorlanFigure.h"
#include "scenes/office/OfficeVoicesLines.h"

namespace scenes::office {

// Every interface language other than Russian gives "en". The exact text "ru" matters, as
// callWords and SpokenLine::in compare against it. The view points at a literal, so it may be
// kept.
std::string_view voiceLanguage(eng::World& world) {
    return Localization::chosenLanguage(world) == Localization::kRussian ? "ru" : "en";
}

// Gives an empty string when the table lacks the key. Nights outside 1 to 5 wrap through callKey:
// night 6 reads "phone.night1" and night 0 reads "phone.night5".
std::string callWords(eng::World& world, int night) {
    const LanguageTables& tables = builtInTables();
    const bool russian = voiceLanguage(world) == "ru";
    const std::string* words = (russian ? tables.russian : tables.english)->find(callKey(night));
    return words ? *words : std::string();
}
namespace {

// ---- scene values
constexpr float kVorlanIdleEvery = 27.0f;  // seconds between his idle lines
constexpr float kVorlanVolume = 0.8f;
constexpr float kCommentVolume = 0.9f;
// Two scare spots: each arms with (krand + 1) percent, then strikes within the delay.
struct Scare {
    const char* name;
    int krand;
    float time1, time2;
};
constexpr Scare kScares[] = {{"scrimerSound0", 30, 35.0f, 80.0f}, {"scrimerSound1", 20, 60.0f, 110.0f}};
const char* const kScareBankSounds[] = {"door", "footsteps", "kick"};

// Makes one clip per line, in order, named by its index: "vorlanIdle0", "vorlanIdle1" and so on.
// The list has exactly `count` entries.
ambient::Clips spoken(std::string_view language, const char* name, const SpokenLine* lines, std::size_t count,
                      const eng::SpeechVoice& voice, const char* fallback) {
    ambient::Clips clips;
    for (std::size_t i = 0; i < count; ++i) {
        auto clip = eng::Speech::say(name + std::to_string(i), lines[i].in(language), language, voice);
        // When no speech clip comes back, a stock sound takes its place, so the bank keeps its
        // length.
        clips.push_back(clip ? clip : kit::sound(fallback));
    }
    return clips;
}

// Takes the length from the array, so adding a line to a bank needs no change here. A single
// SpokenLine goes through the pointer form with a count of 1.
template <std::size_t N>
ambient::Clips spoken(std::string_view language, const char* name, const SpokenLine (&lines)[N], const eng::SpeechVoice& voice,
                      const char* fallback) {
    return spoken(language, name, lines, N, voice, fallback);
}

// Gathers the figures in the camera rooms, then those at the doors, skipping empty slots.
// Duplicates are not removed, so a figure listed twice would get its walks twice.
std::vector<eng::GameObject*> vorlanFigures(CCTV* cctv) {
    std::vector<eng::GameObject*> figures;
    for (CameraView* room : cctv->cameras)
        if (room && room->vorlanObject) figures.push_back(room->vorlanObject);
    for (auto& door : cctv->vorlanAtDoors)
        if (door) figures.push_back(door);
    return figures;
}

} // namespace

eng::GameObject* buildOfficeVoices(eng::World& world, eng::GameObject* sounds, CCTV* cctv) {
    eng::GameObject* root = world.create("OfficeVoices");

    // ---- the Vorlan's voice: a line now and then, a cry when kicked
    auto* lizard = root->AddComponent<randomVoiceLizard>();
    eng::AudioSource* vorlanSpeaker = world.create("vorlanVoice", sounds)->AddComponent<eng::AudioSource>();
    vorlanSpeaker->volume = kVorlanVolume;
    lizard->aud = vorlanSpeaker;
    lizard->timer = kVorlanIdleEvery;
    lizard->voices = spoken(voiceLanguage(world), "vorlanIdle", kVorlanIdleLines, kVorlanVoice, "footsteps");
    lizard->voices_kick = spoken(voiceLanguage(world), "vorlanKick", kVorlanKickLines, kVorlanVoice, "kick");
    // The cry goes through the same component as the idle lines, so it shares their speaker and
    // volume.
    root->AddComponent<look::KickCry>()->voice = lizard;

    // ---- the kill comments, for the fights that call on them
    auto* olmek = root->AddComponent<OlmekVoice>();
    eng::AudioSource* radio = world.create("killComment", sounds)->AddComponent<eng::AudioSource>();
    radio->volume = kCommentVolume;
    olmek->aud = radio;
    olmek->clips = spoken(voiceLanguage(world), "killComment", kKillComments, kRadioVoice, "refusal");

    // ---- the scare sounds: a slam, steps, a kick at the wall, a whisper behind the chair
    ambient::Clips scares;
    for (const char* s : kScareBankSounds) scares.push_back(kit::sound(s));
    // front() relies on spoken() returning one clip for a count of 1, even when it is the
    // fallback.
    scares.push_back(spoken(voiceLanguage(world), "scareWhisper", &kScareWhisper, 1, kWhisperVoice, "footstep").front());
    for (const Scare& s : kScares) {
        eng::GameObject* spot = world.create(s.name, sounds);
        spot->AddComponent<eng::AudioSource>();
        auto* scare = spot->AddComponent<scrimerSound>();
        // Both spots draw on the same four clips; only their odds and delays differ.
        scare->clips = scares;
        scare->krand = s.krand;
        scare->time1 = s.time1;
        scare->time2 = s.time2;
    }

    // ---- his walks: one drawn per figure at the night's start, quicker from night 4
    eng::GameObject* walks = world.create("vorlanWalks", root);
    // Each figure gets its own pair of components, all kept on the one "vorlanWalks" object, which
    // hangs from the root and not from `sounds`, so hiding the sounds leaves them active.
    for (eng::GameObject* figure : vorlanFigures(cctv)) {
        eng::Animator* anim = look::addVorlanWalks(figure);
        walks->AddComponent<randomAnimation>()->animatorVorlan = anim;
        walks->AddComponent<speedAnim>()->anim2 = anim;
    }
    return root;
}

} // namespace scenes::office
