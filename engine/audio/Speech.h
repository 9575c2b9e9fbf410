#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

// How a line is spoken; the same voice and words always give the same samples.
struct SpeechVoice {
    int pitch = 40;  // 0 to 100, 50 is the synthesiser's own
    int range = 50;  // intonation: 0 a monotone, 100 lively
    int rate = 150;  // words a minute
    // What the line went through: a telephone line is narrower than a tape.
    float lowCut = 300.0f;    // Hz
    float highCut = 3400.0f;  // Hz
    float hiss = 0.012f;      // level of the line's noise under the voice
};

// Lines of text turned into clips that sound recorded, not live: band-limited, with a little
// hiss, a breath of it before the words and after. Each line is made once a run, the first time
// it is asked for (scene builders ask at load, never during a night's frames), and kept.
class Speech {
public:
    // `language` is "ru" or "en"; any other is spoken in English after one log line. Null when
    // the synthesiser cannot start (one log line for the run): the caller keeps its old clip.
    static std::shared_ptr<const AudioClip> say(std::string_view name, std::string_view text, std::string_view language,
                                                const SpeechVoice& voice = {});
    // Whether lines can be spoken at all on this machine.
    static bool available();
    // Lets every kept line go; the next ask for one makes it afresh, the same as before.
    static void forget();
    // How many times this run synthesised the line in that language and voice: once, unless forgotten in between.
    static int timesMade(std::string_view text, std::string_view language, const SpeechVoice& voice = {});
};

} // namespace eng
