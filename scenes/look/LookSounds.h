#pragma once
// Sounds the bank does not hold, made here from its clips or from a few tones.
#include <memory>
#include <string_view>

#include "engine/audio/Speech.h"

namespace eng {
struct AudioClip;
}

namespace scenes::look {

// The three notes of a clock chime fading over about three seconds: the night is over.
std::shared_ptr<const eng::AudioClip> chimeClip();

// The bank's screamer shriek, pitched per variant (0, 1, 2, ...; any other number wraps)
// so two deaths in a row do not sound the same. Made once per variant; the clip keeps the
// bank's name.
std::shared_ptr<const eng::AudioClip> shriekClip(int variant);

// The telephone ringing twice and then the night's message (nights 1 to 5; others wrap):
// the bank's ring and `words` spoken in `language` in `voice`. Where nothing can speak, the
// bank's taped murmur, pitched per night so each call sounds its own, stands in. Made once per
// night, words and language; the clip keeps the bank's message name.
std::shared_ptr<const eng::AudioClip> telephoneCallClip(int night, std::string_view words, std::string_view language,
                                                        const eng::SpeechVoice& voice);
// Seconds of ringing before the voice starts.
constexpr float kTelephoneRingSeconds = 6.0f;

// A low swell under the death screen.
std::shared_ptr<const eng::AudioClip> droneClip();

} // namespace scenes::look
