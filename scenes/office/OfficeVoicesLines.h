#pragma once
// Every line the office speaks aloud, in each language the voices speak, and how each voice
// sounds. The telephone's subtitle shows the same words its voice says.
#include <string>
#include <string_view>

#include "engine/audio/Speech.h"

namespace eng {
class World;
}

namespace scenes::office {

struct SpokenLine {
    std::string_view en;
    std::string_view ru;
    std::string_view in(std::string_view language) const { return language == "ru" ? ru : en; }
};

// The language the voices of a scene being built speak: the interface's, "ru" or "en".
std::string_view voiceLanguage(eng::World& world);
// Night n's call in that language, as the tables hold it.
std::string callWords(eng::World& world, int night);

// What the telephone says on nights 1 to 5, as keys of the language tables: the subtitle
// shows and the voice says the same words.
inline constexpr const char* kCallKeys[] = {"phone.night1", "phone.night2", "phone.night3", "phone.night4", "phone.night5"};
inline constexpr int kCallNights = static_cast<int>(sizeof(kCallKeys) / sizeof(kCallKeys[0]));

// The key of night n's call (1 first; other numbers wrap).
inline const char* callKey(int night) {
    return kCallKeys[static_cast<unsigned>(((night - 1) % kCallNights + kCallNights) % kCallNights)];
}

// A man on an answering machine: a handset's narrow band.
inline constexpr eng::SpeechVoice kCallerVoice{38, 45, 150, 300.0f, 3400.0f, 0.012f};

// The Vorlan, low and slow, as if from a worn tape somewhere in the building.
inline constexpr SpokenLine kVorlanIdleLines[] = {
    {"I can hear you breathing.", "Я слышу, как ты дышишь."},
    {"Your doors will not hold.", "Твои двери не выдержат."},
    {"Closer now.", "Уже ближе."},
};
inline constexpr SpokenLine kVorlanKickLines[] = {
    {"Argh!", "Ааргх!"},
    {"No!", "Нет!"},
};
inline constexpr eng::SpeechVoice kVorlanVoice{8, 15, 115, 180.0f, 2600.0f, 0.02f};

// A comment on a kill in the fights, over a radio.
inline constexpr SpokenLine kKillComments[] = {
    {"One down.", "Минус один."},
    {"Got him.", "Готов."},
    {"Stay down.", "Лежать."},
};
inline constexpr eng::SpeechVoice kRadioVoice{62, 60, 170, 400.0f, 3000.0f, 0.015f};

// A whisper close behind the chair, one of the scare sounds.
inline constexpr SpokenLine kScareWhisper{"Behind you.", "Я за тобой."};
inline constexpr eng::SpeechVoice kWhisperVoice{20, 10, 120, 250.0f, 3200.0f, 0.02f};

} // namespace scenes::office
