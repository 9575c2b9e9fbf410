/*
 * Speaks a line of text in a forked child process, reads the samples back through a pipe, then
 * filters, levels and adds hiss to them in the parent. Speech::say looks the line up in one shared
 * store by language, text and voice settings, and synthesises only when it is not there. The
 * public functions hold the store's lock while they use it, so other callers wait while a line is
 * being spoken. The synthesiser is started once in the parent, before the first fork, so each
 * child inherits it ready to speak.
 */
#include "engine/audio/Speech.h"

#include <espeak-ng/speak_lib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr float kTau = 6.28318530717958647692f;
constexpr float kLeadIn = 0.25f;   // seconds of line noise before the words
constexpr float kTail = 0.35f;     // and after them
constexpr float kPeak = 0.8f;      // the loudest moment of the words
// A line takes a few milliseconds; a copy that hangs must not hang the scene's load.
constexpr auto kLineDeadline = std::chrono::seconds(10);

using Key = std::tuple<std::string, std::string, int, int, int, float, float, float>;

// Each voice setting must be part of the key, or two voices that differ only in that setting would
// share a clip. The clip's name is left out: the same words in the same voice return one clip
// under the name it was first made with.
Key keyOf(std::string_view text, std::string_view language, const SpeechVoice& v) {
    return {std::string(language), std::string(text), v.pitch, v.range, v.rate, v.lowCut, v.highCut, v.hiss};
}

// The counts in made outlive the clips, so a line made again after forget shows up as made twice.
struct Store {
    std::mutex lock;
    std::map<Key, std::shared_ptr<const AudioClip>> clips;
    std::map<Key, int> made;
    int sampleRate = 0;  // 0 not tried yet, -1 the synthesiser could not start
};

Store& store() {
    static Store s;
    return s;
}

// Called with the store locked.
bool started(Store& s) {
    // Either outcome is remembered, a positive rate or -1, so a failed start is neither tried nor
    // logged again.
    if (s.sampleRate == 0) {
        // Synchronous output plays nothing and hands the samples to a callback. The last flag
        // keeps the library from ending the whole process when its data is missing.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        // Without its data it still starts, but has no voice to speak with.
        const bool voiced = rate > 0 && espeak_SetVoiceByName("en") == EE_OK;
        s.sampleRate = voiced ? rate : -1;
        if (s.sampleRate < 0) Log::line("Speech: the synthesiser could not start (no voice data?); the old voice clips play instead");
    }
    return s.sampleRate > 0;
}

// Set only in the forked child; the parent's copy stays -1.
int childOut = -1;

// Returning 0 lets the synthesis go on, 1 stops it. A call without samples has nothing to send and
// is not an error.
int writeSamples(short* wav, int count, espeak_EVENT* /*events*/) {
    if (!wav || count <= 0) return 0;
    const char* p = reinterpret_cast<const char*>(wav);
    std::size_t left = static_cast<std::size_t>(count) * sizeof(short);
    while (left > 0) {
        // A pipe may take only part of the block, so the loop goes on from where the last write
        // stopped.
        const ssize_t n = ::write(childOut, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 1;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// The synthesiser keeps a little state from one line to the next (its pitch flutter and
// gain), so a line would come out a few samples different depending on what was said
// before it. Each line is therefore spoken by a fresh copy of the just-started synthesiser.
std::optional<std::vector<short>> synthesise(const std::string& text, const std::string& language, const SpeechVoice& v) {
    // Gives nothing when the pipe or fork fails, the deadline passes, or the child ends in any way
    // but exit code 0.
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    // The child uses neither the store nor the log, and leaves through _exit so that exit handlers
    // and buffers copied from the parent do not run or flush a second time.
    if (child == 0) {
        ::close(fds[0]);
        childOut = fds[1];
        espeak_SetSynthCallback(writeSamples);
        int bad = espeak_SetVoiceByName(language.c_str()) != EE_OK;
        espeak_SetParameter(espeakRATE, v.rate, 0);
        espeak_SetParameter(espeakPITCH, v.pitch, 0);
        espeak_SetParameter(espeakRANGE, v.range, 0);
        espeak_SetParameter(espeakVOLUME, 100, 0);
        espeak_SetParameter(espeakWORDGAP, 0, 0);
        espeak_SetParameter(espeakPUNCTUATION, espeakPUNCT_NONE, 0);
        if (!bad) {
            bad = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr) != EE_OK;
            bad |= espeak_Synchronize() != EE_OK;
        }
        ::close(fds[1]);
        ::_exit(bad ? 1 : 0);
    }
    ::close(fds[1]);
    // The parent's own write end had to be closed first: while it stayed open, read would never
    // report the end of the data.
    std::vector<char> bytes;
    char chunk[1 << 15];
    // One deadline covers the whole line, so a child that trickles out samples cannot extend it.
    const auto deadline = std::chrono::steady_clock::now() + kLineDeadline;
    bool late = false;
    for (;;) {
        // The cast drops fractions: with 0.4 ms left it gives 0, which already counts as late.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            late = true;
            break;
        }
        pollfd in{fds[0], POLLIN, 0};
        // A return of 0 means the time ran out. An interrupted wait goes round again with the
        // remaining time worked out afresh.
        const int ready = ::poll(&in, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            late = ready == 0;
            break;
        }
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // Zero is the normal end: the child has closed its side and everything it wrote has been
        // read.
        if (n <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fds[0]);
    if (late) {
        ::kill(child, SIGKILL);
        Log::line("Speech: a line took too long to speak; the old voice clip plays instead");
    }
    // The child is waited for even after a kill, otherwise it would stay behind as a zombie
    // process.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (late || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    // Bytes are joined before conversion because a read may end in the middle of a sample. An odd
    // last byte is dropped: 7 bytes give 3 samples.
    std::vector<short> samples(bytes.size() / sizeof(short));
    std::copy_n(bytes.data(), samples.size() * sizeof(short), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// The same small generator as the bank's, seeded by the words: the hiss is part of the line.
struct Hiss {
    std::uint32_t state;
    explicit Hiss(std::string_view text) : state(2166136261u) {
        // The cast makes bytes above 127, as in Russian text, give the same seed whether char is
        // signed or not.
        for (char c : text) state = (state ^ static_cast<unsigned char>(c)) * 16777619u;
        // Shifts and xors can never leave zero, so a zero state would give -1 for ever instead of
        // noise.
        if (state == 0) state = 0x9e3779b9u;
    }
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Each call moves y a fraction of the way to the input; 300 Hz at 22050 samples a second makes
// that about 0.08. Both low and high advance y, so one instance serves one stage, once a sample.
struct OnePole {
    float a, y = 0.0f;
    OnePole(float cutoff, float rate) : a(1.0f - std::exp(-kTau * cutoff / rate)) {}
    float low(float x) { return y += a * (x - y); }
    float high(float x) { return x - low(x); }
};

// Two poles each side: the narrow, boxy band of a handset or a cheap tape.
std::vector<float> recorded(const std::vector<short>& raw, int fromRate, std::string_view text, const SpeechVoice& v) {
    const float rate = static_cast<float>(SoundBank::kSampleRate);
    // Source samples per output sample: from 44100 to 22050 it is 2, so 1000 samples become 500
    // and output 3 reads source 6.
    const float step = static_cast<float>(fromRate) / rate;
    const std::size_t words = static_cast<std::size_t>(static_cast<float>(raw.size()) / step);
    const std::size_t lead = static_cast<std::size_t>(kLeadIn * rate), tail = static_cast<std::size_t>(kTail * rate);
    std::vector<float> out(lead + words + tail, 0.0f);
    for (std::size_t i = 0; i < words; ++i) {
        // The limit catches an index that float rounding pushes past the last sample.
        const std::size_t k = std::min(raw.size() - 1, static_cast<std::size_t>(static_cast<float>(i) * step));
        out[lead + i] = static_cast<float>(raw[k]) / 32768.0f;
    }
    OnePole h1(v.lowCut, rate), h2(v.lowCut, rate), l1(v.highCut, rate), l2(v.highCut, rate);
    float peak = 0.0f;
    for (float& s : out) {
        s = l2.low(l1.low(h2.high(h1.high(s))));
        // For example 0.1 becomes 0.29 and 0.5 becomes 0.91, so a fivefold difference shrinks to
        // about threefold.
        s = std::tanh(3.0f * s);  // a little of the tape's saturation, which also evens the level
        peak = std::max(peak, std::fabs(s));
    }
    // The peak is measured after the filters and saturation, as both change it. A silent line gets
    // gain 0 rather than a huge one.
    const float gain = peak > 1e-6f ? kPeak / peak : 0.0f;
    Hiss hiss(text);
    OnePole hissBand(v.lowCut * 2.0f, rate);
    // Hiss is added after the gain, so its level does not depend on how loud the words were, and
    // it also fills the lead-in and tail.
    for (float& s : out) s = s * gain + v.hiss * hissBand.high(hiss.next());
    return out;
}

} // namespace

bool Speech::available() {
    Store& s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    return started(s);
}

std::shared_ptr<const AudioClip> Speech::say(std::string_view name, std::string_view text, std::string_view language,
                                             const SpeechVoice& voice) {
    std::string lang(language);
    if (lang != "ru" && lang != "en") {
        Log::line("Speech: no voice for language \"" + lang + "\"; speaking English");
        lang = "en";
    }
    Store& s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    // The key is built after the language fallback, so a line asked for in an unknown language
    // shares the English clip.
    const Key key = keyOf(text, lang, voice);
    if (auto found = s.clips.find(key); found != s.clips.end()) return found->second;
    if (!started(s)) return nullptr;
    std::optional<std::vector<short>> raw = synthesise(std::string(text), lang, voice);
    // Nothing is stored for a failed line, so the next ask tries again.
    if (!raw || raw->empty()) {
        Log::line("Speech: could not speak \"" + std::string(text) + "\"");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::string(name);
    clip->sampleRate = SoundBank::kSampleRate;
    clip->samples = recorded(*raw, s.sampleRate, text, voice);
    ++s.made[key];
    s.clips[key] = clip;
    return clip;
}

void Speech::forget() {
    Store& s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    // Only the store's references go; a clip someone still holds stays alive.
    s.clips.clear();
}

int Speech::timesMade(std::string_view text, std::string_view language, const SpeechVoice& voice) {
    Store& s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    auto found = s.made.find(keyOf(text, language, voice));
    return found == s.made.end() ? 0 : found->second;
}

} // namespace eng
