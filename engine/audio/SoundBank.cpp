/*
 * Makes the game's sounds by arithmetic: a recipe fills a float buffer sample by sample from
 * oscillators, filtered noise and exponential decays, then scales it to a chosen peak. recipes()
 * pairs each function with its name and length, sounds() lists that data, and get() hands out one
 * shared clip per name whose samples are made on first read. The declared length must match the
 * length the function makes, because a clip reports the declared count until its samples exist. A
 * lock guards the bank's maps; recipes run later, outside it, on whichever thread reads first.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr float kTau = 6.28318530717958647692f;
constexpr float kPi = 3.14159265358979323846f;
constexpr float kRate = static_cast<float>(SoundBank::kSampleRate);

using Samples = std::vector<float>;

// Our own generator: the bank must not change when the standard library does.
struct Noise {
    std::uint32_t state;
    // An xorshift state of zero would stay zero for good, so seed 0 is replaced by a fixed
    // non-zero value.
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 and taking 1 off maps the state to about [-1, 1]. Rounding to float
        // lets the top states give exactly 1. Each call moves the state, so one extra draw in a
        // recipe changes all its later noise.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    // Maps [-1, 1] to [0, 1], both ends possible: a draw of -0.5 becomes 0.25.
    float unit() { return 0.5f * (next() + 1.0f); }
};

// Band-pass biquad; the centre may move every sample for sweeps.
struct BandPass {
    // The last two inputs and outputs. They belong to one signal, so each filtered sound needs its
    // own instance, run once per sample in order.
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float run(float x, float freq, float q) {
        // Holds the centre below half the sample rate, where the filter formulas stop making
        // sense, and away from zero, where alpha would vanish.
        freq = std::clamp(freq, 20.0f, kRate * 0.45f);
        float w = kTau * freq / kRate;
        // A larger q gives a smaller alpha and so a narrower band. Dividing the coefficients by a0
        // leaves a gain of 1 at the centre whatever q is, but a narrow band lets less noise
        // through, which is why callers multiply the result up.
        float alpha = std::sin(w) / (2.0f * q);
        float a0 = 1.0f + alpha;
        float b0 = alpha / a0, b2 = -alpha / a0;
        float a1 = -2.0f * std::cos(w) / a0, a2 = (1.0f - alpha) / a0;
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct LowPass {
    float y = 0;
    float run(float x, float cutoff) {
        // The share of the gap to the input closed in one sample: 0 at cutoff 0, where the output
        // stands still, and towards 1 as the cutoff rises. The exponential keeps it below 1, so
        // the filter cannot overshoot.
        float a = 1.0f - std::exp(-kTau * cutoff / kRate);
        y += a * (x - y);
        return y;
    }
};

struct HighPass {
    LowPass lp;
    // What the low-pass leaves out is the high part, so the inner filter's state must follow the
    // same signal.
    float run(float x, float cutoff) { return x - lp.run(x, cutoff); }
};

// Both the buffers and the declared clip lengths go through this rounding, so equal seconds give
// equal sample counts.
int count(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
float at(int i) { return static_cast<float>(i) / kRate; }
// Zero before its start, so a caller can delay a sound by passing t minus the start time. It is 1
// at t = 0 and about 0.37 at t = tau.
float decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }
float sine(float freq, float t) { return std::sin(kTau * freq * t); }
// The phase is in cycles, not radians: 0.25 gives +1 and 0.75 gives -1. Callers pass zero or more,
// since fmod keeps the sign and a negative phase would stick at +1.
float square(float phase) { return std::fmod(phase, 1.0f) < 0.5f ? 1.0f : -1.0f; }
// Also in cycles, rising from -1 to 1: a phase of 0.75 gives 0.5.
float saw(float phase) { return 2.0f * (phase - std::floor(phase)) - 1.0f; }

void normalize(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    // A silent buffer is left alone; scaling it would divide by nearly nothing. Otherwise a
    // largest value of 2 with a peak of 0.7 multiplies the samples by 0.35.
    if (m <= 1e-9f) return;
    for (float& v : s) v *= peak / m;
}

// Short fades so one-shots start and stop without a click.
void fadeEdges(Samples& s, float inSec = 0.002f, float outSec = 0.02f) {
    int n = static_cast<int>(s.size());
    // Capped at the buffer's size so a very short sound is not indexed outside its ends. If the
    // two fades overlap, both apply. The outermost samples are multiplied by 0.
    int fi = std::min(n, count(inSec)), fo = std::min(n, count(outSec));
    for (int i = 0; i < fi; ++i) s[static_cast<std::size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fi);
    for (int i = 0; i < fo; ++i) s[static_cast<std::size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(fo);
}

// Loops are made a little longer than their length; the extra tail is faded into the head,
// so the last sample leads smoothly into the first.
constexpr float kLoopFade = 0.05f;

// A 2 s loop gets 2.05 s here. foldLoop must be given the same length, or it cuts the tail in the
// wrong place.
Samples loopBuffer(float len) { return Samples(static_cast<std::size_t>(count(len) + count(kLoopFade))); }

void foldLoop(Samples& s, float len) {
    const std::size_t n = static_cast<std::size_t>(count(len)), f = s.size() - n;
    for (std::size_t i = 0; i < f; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(f);
        // At i = 0 this is purely s[n], the sample that followed s[n - 1] when the sound was made,
        // so jumping from the end to the start continues it. The weight then moves to the original
        // head over the tail's length. The two weights add up to 1.
        s[i] = s[i] * a + s[n + i] * (1.0f - a);
    }
    s.resize(n);
}

Samples sweepWhoosh(float len, float from, float to, std::uint32_t seed) {
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(seed);
    BandPass bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), u = t / len;
        // Geometric glide, even to the ear: from 300 to 2500 Hz the midpoint is about 866 Hz, not
        // 1400. Neither end may be zero.
        float f = from * std::pow(to / from, u);
        // The factor 1.15 brings the swell to zero at about 87% of the length; min holds it there
        // rather than letting the sine go negative.
        float env = std::sin(kPi * std::min(1.0f, u * 1.15f));
        // Two ticks frame the noise, one at the start and one at 82%, which is 0.49 s into a 0.6 s
        // sweep.
        float click = decay(t, 0.003f) * sine(2400, t) + decay(t - len * 0.82f, 0.004f) * sine(1500, t) * (t > len * 0.82f);
        s[i] = bp.run(n.next(), f, 2.5f) * env * 2.0f + click * 0.6f;
    }
    normalize(s, 0.7f);
    fadeEdges(s);
    return s;
}

Samples monitorSwitch() {
    Samples s(static_cast<std::size_t>(count(0.15f)));
    Noise n(31);
    HighPass hp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        s[i] = decay(t, 0.006f) * sine(2000, t) + hp.run(n.next(), 800) * decay(t, 0.05f) * 0.7f;
    }
    normalize(s, 0.7f);
    // A half-millisecond fade-in, since the tick decays within a few milliseconds and the default
    // 2 ms would take off its front.
    fadeEdges(s, 0.0005f);
    return s;
}

Samples staticNoise() {
    Samples s = loopBuffer(2.0f);
    // Separate generators, so the moments of the pops do not depend on how much hiss noise is
    // drawn.
    Noise n(47), pops(48);
    HighPass hp;
    LowPass lp;
    float crackle = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Roughly 7 samples in 10,000 start a crackle. The factor below halves it about every 138
        // samples.
        if (pops.unit() > 0.9993f) crackle = 1.0f;
        crackle *= 0.995f;
        s[i] = lp.run(hp.run(n.next(), 300), 6000) + crackle * n.next() * 1.5f;
    }
    // Folding comes before normalize because mixing the ends can change the peak. No edge fades on
    // a loop: they would put a dip at the seam.
    foldLoop(s, 2.0f);
    normalize(s, 0.6f);
    return s;
}

Samples door() {
    Samples s(static_cast<std::size_t>(count(1.2f)));
    Noise n(53);
    LowPass lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float thump = sine(55 + 40 * decay(t, 0.05f), t) * decay(t, 0.16f);
        // hit and rattle run through the same filter state, one after the other within a sample,
        // so changing either one also alters the other.
        float hit = lp.run(n.next(), 900) * decay(t, 0.07f) * 3.0f;
        // The three partials are not multiples of a common low tone, which makes the ring sound
        // like metal rather than a note.
        float ring = (sine(181, t) * 0.5f + sine(413, t) * 0.35f + sine(737, t) * 0.25f) * decay(t, 0.35f);
        float rattle = lp.run(n.next(), 2500) * decay(t - 0.25f, 0.05f) * (t > 0.25f) * 0.8f;
        s[i] = thump + hit + ring * 0.5f + rattle;
    }
    normalize(s, 0.85f);
    fadeEdges(s, 0.001f, 0.1f);
    return s;
}

Samples lightBuzz() {
    // Whole cycles of every partial fit the clip, so the loop has no seam.
    Samples s(static_cast<std::size_t>(count(1.0f)));
    // The flicker noise is not periodic; the partials from 100 to 1400 Hz and the 5 Hz wobble are
    // what fit the one second exactly. Changing the clip's length or a frequency to a fraction
    // would break that.
    Noise n(61);
    float flicker = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float v = 0;
        // Levels fall as 1/k, and even partials are cut to 0.6 of that: the second gets 0.3, the
        // third 0.33.
        for (int k = 1; k <= 14; ++k) v += sine(100.0f * static_cast<float>(k), t) / static_cast<float>(k) * (k % 2 ? 1.0f : 0.6f);
        if (n.unit() > 0.9995f) flicker = 1.0f;
        flicker *= 0.997f;
        s[i] = v * (0.8f + 0.2f * sine(5, t)) + flicker * n.next() * 0.6f;
    }
    normalize(s, 0.5f);
    return s;
}

Samples refusal() {
    Samples s(static_cast<std::size_t>(count(0.45f)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The squares at 110 and 116.5 Hz beat 6.5 times a second, which gives the buzz its
        // roughness.
        float v = square(110 * t) * 0.6f + square(116.5f * t) * 0.4f + saw(220 * t) * 0.3f;
        // tanh squashes the sum into (-1, 1) and adds harsh overtones. After 0.4 s the tone dies
        // with a 15 ms decay.
        s[i] = std::tanh(v * 1.5f) * (t < 0.4f ? 1.0f : decay(t - 0.4f, 0.015f));
    }
    normalize(s, 0.7f);
    fadeEdges(s, 0.003f, 0.01f);
    return s;
}

Samples phoneRing() {
    // Two seconds of bell struck twenty times a second, then a pause.
    Samples s(static_cast<std::size_t>(count(3.0f)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The buffer starts as zeros, so skipping these samples leaves the last second silent.
        if (t >= 2.0f) continue;
        // Time since the latest strike, starting again every 50 ms. The envelope jumps to 1 at
        // each strike and sinks to about 0.54 before the next.
        float strike = std::fmod(t, 0.05f);
        float bell = sine(440, t) * 0.6f + sine(480, t) * 0.6f + sine(1150, t) * 0.25f;
        float env = 0.5f + 0.5f * decay(strike, 0.02f);
        // Ten-millisecond ramps at both ends of the two-second burst. They do the work of
        // fadeEdges, which would act on the clip's silent end instead.
        float edge = std::min(1.0f, std::min(t, 2.0f - t) / 0.01f);
        s[i] = bell * env * edge;
    }
    normalize(s, 0.7f);
    return s;
}

Samples phoneMessage() {
    // A distant voice on a tape: a pulse train through moving vowel formants.
    const float len = 8.0f;
    Samples s(static_cast<std::size_t>(count(len)));
    struct Vowel {
        float f1, f2;
    };
    const Vowel vowels[] = {{730, 1090}, {270, 2290}, {530, 1840}, {570, 840}, {300, 870}, {660, 1720}};
    // pick decides the rhythm and vowels, n the hiss, so the speech pattern holds when the noise
    // is changed.
    Noise n(71), pick(72);
    BandPass f1, f2, line;
    LowPass lp;
    float phase = 0;
    float sylStart = 0.35f, sylLen = 0.2f;
    Vowel cur = vowels[0];
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float beep = t < 0.25f ? sine(1000, t) * 0.5f : 0.0f;
        // A finished syllable schedules the next one: about one time in four after a pause of 0.25
        // to 0.45 s, otherwise after 0.02 s. Syllables last 0.12 to 0.28 s.
        if (t >= sylStart + sylLen) {
            float gap = pick.unit() > 0.75f ? 0.25f + 0.2f * pick.unit() : 0.02f;
            sylStart = t + gap;
            sylLen = 0.12f + 0.16f * pick.unit();
            // The factor 5.99 instead of 6 keeps the index at 5 or below when unit() returns
            // exactly 1.
            cur = vowels[static_cast<std::size_t>(pick.unit() * 5.99f)];
        }
        // The test's result becomes 1 or 0. The last 0.3 s has no speech, so the tape runs out on
        // hiss.
        float in = t >= sylStart && t < sylStart + sylLen && t < len - 0.3f;
        float u = in ? (t - sylStart) / sylLen : 0.0f;
        float env = in ? std::sin(kPi * u) : 0.0f;
        float pitch = 118 + 18 * sine(0.7f, t) - 10 * u;
        // Adding up the phase lets the pitch drift without jumps in the wave; working it out
        // afresh from t would skip whenever the pitch moved.
        phase += pitch / kRate;
        // The pulse is on for 8% of each cycle, a narrow shape rich in overtones for the two
        // formant filters to pick from.
        float pulse = phase - std::floor(phase) < 0.08f ? 1.0f : 0.0f;
        float src = pulse + n.next() * 0.05f;
        float voice = f1.run(src, cur.f1, 6) + 0.7f * f2.run(src, cur.f2, 8);
        float hiss = n.next() * 0.03f;
        // The voice and hiss pass through a wide band around 1400 Hz; the opening beep bypasses
        // that filter.
        s[i] = line.run(voice * env * 3.0f + hiss, 1400, 0.5f) + lp.run(beep, 4000);
    }
    normalize(s, 0.7f);
    fadeEdges(s);
    return s;
}

Samples screamer() {
    const float len = 1.6f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(83);
    HighPass hp;
    // Different starting phases keep the four saws from jumping together at the first sample.
    float p[4] = {0, 0.3f, 0.6f, 0.1f};
    const float detune[4] = {1.0f, 1.013f, 0.987f, 1.5f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), u = t / len;
        // The square root climbs early: a quarter of the way in, the pitch is already 1400 Hz of a
        // rise from 850 to 1950, before the 9 Hz wobble.
        float f = 850 + 1100 * std::sqrt(u) + 90 * sine(9, t);
        float v = 0;
        for (int k = 0; k < 4; ++k) {
            // Each voice keeps its own phase, as each runs at a different multiple of f. The
            // fourth sits at 1.5 times and is mixed at 0.4.
            p[k] += f * detune[k] / kRate;
            v += saw(p[k]) * (k == 3 ? 0.4f : 1.0f);
        }
        v += hp.run(n.next(), 2000) * 1.5f;
        // A 30 ms attack, then a straight fall over the last fifth: at 90% of the length the level
        // is 0.5.
        float env = std::min(1.0f, t / 0.03f) * (u > 0.8f ? (1.0f - u) / 0.2f : 1.0f);
        s[i] = std::tanh(v * 1.8f) * env;
    }
    normalize(s, 0.95f);
    fadeEdges(s);
    return s;
}

Samples eat() {
    Samples s(static_cast<std::size_t>(count(0.9f)));
    Noise n(89);
    BandPass bp;
    const float bites[] = {0.02f, 0.24f, 0.45f, 0.64f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float env = 0;
        // The random factor drops about 30% of samples to a fifth, which breaks the noise into a
        // crunch. It is drawn for each bite even before that bite starts, so the draws per sample
        // stay constant.
        for (float b : bites) env += decay(t - b, 0.035f) * (t >= b) * (n.unit() > 0.3f ? 1.0f : 0.2f);
        s[i] = bp.run(n.next(), 1600, 1.2f) * env;
    }
    normalize(s, 0.7f);
    fadeEdges(s);
    return s;
}

Samples drink() {
    Samples s(static_cast<std::size_t>(count(1.2f)));
    Noise n(97);
    LowPass lp;
    const float gulps[] = {0.05f, 0.42f, 0.8f};
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float v = 0, f = 120;
        for (float g : gulps) {
            float d = t - g;
            // Gulps last 0.16 s and start at least 0.37 s apart, so they never overlap and can
            // assign f and v instead of adding. Within one the pitch falls from 260 to 132 Hz.
            if (d >= 0 && d < 0.16f) {
                f = 260 - 800 * d;
                v = std::sin(kPi * d / 0.16f);
            }
        }
        // The phase runs on between gulps at 120 Hz, unheard because v is 0.
        phase += f / kRate;
        s[i] = std::sin(kTau * phase) * v + lp.run(n.next(), 500) * v * 0.6f;
    }
    normalize(s, 0.7f);
    fadeEdges(s);
    return s;
}

float stepAt(float t, Noise& n, LowPass& lp) {
    // The pitch slides from 75 to 55 Hz over the first 0.1 s and then stays; min stops it from
    // falling further.
    float thud = sine(75 - 20 * std::min(t, 0.1f) * 10, t) * decay(t, 0.05f);
    // The noise draw and the filter run even when t is negative, so a step that has not started
    // yet still moves the shared state of n and lp.
    float scuff = lp.run(n.next(), 700) * decay(t, 0.03f) * 2.0f;
    return (thud + scuff) * (t >= 0);
}

Samples footstep() {
    // Heel, then the softer toe.
    Samples s(static_cast<std::size_t>(count(0.3f)));
    Noise n(101);
    LowPass lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The toe comes 0.12 s later at half level, sharing the heel's noise and filter.
        s[i] = stepAt(t, n, lp) + 0.5f * stepAt(t - 0.12f, n, lp);
    }
    normalize(s, 0.7f);
    fadeEdges(s);
    return s;
}

// A heel and toe `toeAfter` seconds apart; each noise seed scuffs differently.
Samples stepPair(float seconds, unsigned seed, float toeAfter, float toeLevel) {
    Samples s(static_cast<std::size_t>(count(seconds)));
    Noise n(seed);
    LowPass lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // toeAfter must be less than the clip's length or the toe is lost. Since normalize fixes
        // the peak, toeLevel mainly sets the balance between heel and toe.
        s[i] = stepAt(t, n, lp) + toeLevel * stepAt(t - toeAfter, n, lp);
    }
    normalize(s, 0.7f);
    fadeEdges(s);
    return s;
}

// Two hard breaths, in and out, as after a sprint.
Samples outOfBreath() {
    Samples s(static_cast<std::size_t>(count(1.1f)));
    Noise n(233);
    LowPass lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The second breath has its own clock from 0.55 s. At 0.52 s it reads -0.03, so the range
        // test below gives silence between the two.
        float local = t < 0.5f ? t : t - 0.55f;
        float v = (local >= 0 && local < 0.45f) ? std::sin(kPi * local / 0.45f) : 0.0f;
        // The lower cutoff makes the second breath duller than the first.
        s[i] = lp.run(n.next(), t < 0.5f ? 1400.0f : 900.0f) * v;
    }
    normalize(s, 0.5f);
    fadeEdges(s);
    return s;
}

Samples footsteps() {
    Samples s(static_cast<std::size_t>(count(2.0f)));
    Noise n(103);
    LowPass lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // Four steps in two seconds, alternating between full and 0.8 level for two feet. Each has
        // died away long before the next, so the loop's seam falls in near silence and needs no
        // fold.
        float local = std::fmod(t, 0.5f);
        float v = stepAt(local, n, lp);
        s[i] = v * (static_cast<int>(t / 0.5f) % 2 ? 0.8f : 1.0f);
    }
    normalize(s, 0.7f);
    return s;
}

Samples kick() {
    Samples s(static_cast<std::size_t>(count(0.6f)));
    Noise n(107);
    BandPass bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The boom's frequency term starts at 108 Hz and settles at 48 within a few tens of
        // milliseconds, which is heard as a punch.
        float boom = sine(48 + 60 * decay(t, 0.03f), t) * decay(t, 0.12f);
        float crack = bp.run(n.next(), 800, 1.5f) * decay(t, 0.04f) * 3.0f;
        s[i] = std::tanh((boom + crack) * 1.5f);
    }
    normalize(s, 0.9f);
    fadeEdges(s, 0.001f);
    return s;
}

Samples throwWhoosh() {
    const float len = 0.45f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(109);
    BandPass bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), u = t / len;
        // The band rises from 400 to 1600 Hz at the middle and falls back, in step with the
        // loudness, like something passing by.
        float f = 400 + 1200 * std::sin(kPi * u);
        s[i] = bp.run(n.next(), f, 3) * std::sin(kPi * u);
    }
    normalize(s, 0.6f);
    fadeEdges(s);
    return s;
}

Samples musicBox() {
    // The old playground tune about the weasel, 6/8, on a small comb of tines.
    struct Note {
        int semitone;  // from C5; -100 is a rest
        int eighths;
    };
    const Note tune[] = {
        {0, 2}, {0, 1}, {2, 2}, {2, 1}, {4, 1}, {7, 1}, {4, 1}, {0, 3},   //
        {0, 2}, {0, 1}, {2, 2}, {2, 1}, {4, 3}, {0, 3},                   //
        {0, 2}, {0, 1}, {2, 2}, {2, 1}, {4, 1}, {7, 1}, {4, 1}, {0, 3},   //
        {9, 3}, {2, 2}, {5, 1}, {4, 3}, {0, 3},                           //
    };
    const float eighth = 0.18f;
    const float len = 9.0f;
    Samples s(static_cast<std::size_t>(count(len)));
    float start = 0.1f;
    for (const Note& note : tune) {
        // Twelve semitones double the frequency: 0 gives 523.25 Hz and 9 gives about 880 Hz.
        float f = 523.25f * std::pow(2.0f, static_cast<float>(note.semitone) / 12.0f);
        int first = count(start);
        for (int i = first; i < static_cast<int>(s.size()); ++i) {
            float t = at(i - first);
            // By 1.6 s the main tone is down to about 5%, so the rest is not computed.
            if (t > 1.6f) break;
            // Three partials with their own decays: the highest, at 5.4 times the note, lasts
            // about 30 ms and gives the pluck. Notes are added to the buffer, so a long ring
            // carries on under the following ones.
            float v = sine(f, t) * decay(t, 0.55f) + 0.35f * sine(2 * f, t) * decay(t, 0.18f) +
                      0.2f * sine(5.4f * f, t) * decay(t, 0.03f);
            // Wrap the ring of the last notes into the start: the box keeps turning.
            s[static_cast<std::size_t>(i) % s.size()] += v * std::min(1.0f, t / 0.002f);
        }
        // Two eighths move the start on by 0.36 s. The last note begins at 8.2 s, so a longer tune
        // or slower beat needs a larger len.
        start += eighth * static_cast<float>(note.eighths);
    }
    normalize(s, 0.7f);
    return s;
}

Samples ambience(std::uint32_t seed, float humFreq, float windSweep, bool drips) {
    // Every periodic part has whole cycles in the clip so it loops cleanly.
    const float len = 6.0f;
    Samples s = loopBuffer(len);
    Noise n(seed);
    LowPass brown, lp2;
    BandPass wind;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // Noise below 120 Hz has lost most of its level, so it is multiplied back up.
        float tone = brown.run(n.next(), 120) * 4.0f;
        // A humFreq of 0 leaves the hum out. At 60 Hz it makes 360 cycles in six seconds and the
        // slow swell makes 3.
        float hum = humFreq > 0 ? (sine(humFreq, t) + 0.4f * sine(2 * humFreq, t) + 0.2f * sine(3 * humFreq, t)) *
                                      (0.8f + 0.2f * sine(0.5f, t)) * 0.3f
                                : 0.0f;
        // With windSweep 500 the band's centre moves between 300 and 800 Hz. At 0 no noise is
        // drawn here, so turning wind on also changes the noise behind the low tone.
        float w = windSweep > 0 ? wind.run(n.next(), 300 + windSweep * (0.5f + 0.5f * sine(0.5f, t)), 4) * 1.5f : 0.0f;
        float drip = 0;
        if (drips) {
            // Drip times must lie within the clip. Each drip is a short blip with a falling
            // frequency term, gone in about a tenth of a second.
            for (float d : {1.3f, 3.9f, 5.1f})
                drip += sine(1800 - 2000 * std::max(0.0f, t - d), t) * decay(t - d, 0.03f) * (t >= d) * 0.5f;
        }
        s[i] = tone + hum + w + lp2.run(drip, 5000);
    }
    foldLoop(s, len);
    normalize(s, 0.45f);
    return s;
}

Samples purchase() {
    Samples s(static_cast<std::size_t>(count(0.8f)));
    Noise n(113);
    HighPass hp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float clunk = hp.run(n.next(), 1500) * decay(t, 0.02f) * 1.5f;
        float tb = t - 0.08f;
        // The bell waits 80 ms after the clunk and runs on its own clock, so its partials start
        // from zero without a click.
        float bell = tb >= 0 ? (sine(2093, tb) + 0.7f * sine(2637, tb) + 0.4f * sine(3136, tb)) * decay(tb, 0.25f) : 0.0f;
        s[i] = clunk + bell * 0.6f;
    }
    normalize(s, 0.7f);
    fadeEdges(s, 0.001f);
    return s;
}

Samples noMoney() {
    Samples s(static_cast<std::size_t>(count(0.6f)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float f = t < 0.25f ? 330.0f : 220.0f;
        // The second tone's clock starts at 0.28 s. Between 0.25 and 0.28 it is negative, where
        // both the gate and the decay are zero.
        float local = t < 0.25f ? t : t - 0.28f;
        float on = (t < 0.23f || (t > 0.28f && t < 0.55f)) ? 1.0f : 0.0f;
        s[i] = (square(f * t) * 0.5f + sine(f, t) * 0.5f) * on * std::min(1.0f, local / 0.005f) * decay(local, 0.3f);
    }
    normalize(s, 0.6f);
    fadeEdges(s);
    return s;
}

Samples fire() {
    Samples s = loopBuffer(3.0f);
    Noise n(127), pops(128);
    LowPass roar;
    BandPass snap;
    float pop = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (pops.unit() > 0.9985f) pop = 0.5f + pops.unit();
        // A pop starts between 0.5 and 1.5 and halves about every 69 samples.
        pop *= 0.99f;
        // The pop scales the noise before the band-pass, so the filter's own ringing shapes each
        // snap.
        s[i] = roar.run(n.next(), 250) * 3.0f + snap.run(n.next() * pop, 2500, 1.0f) * 2.0f;
    }
    foldLoop(s, 3.0f);
    normalize(s, 0.6f);
    return s;
}

Samples explosion() {
    const float len = 2.5f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(131);
    LowPass lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The cutoff falls from 4200 towards 200 Hz, so the blast begins bright and ends as a
        // rumble.
        float cutoff = 200 + 4000 * decay(t, 0.12f);
        float body = lp.run(n.next(), cutoff) * decay(t, 0.6f) * 3.0f;
        float sub = sine(38 + 30 * decay(t, 0.1f), t) * decay(t, 0.5f);
        s[i] = std::tanh((body + sub) * 2.0f);
    }
    normalize(s, 0.95f);
    // The body still has about 1.5% of its strength at 2.5 s; the 0.3 s fade takes that to zero.
    fadeEdges(s, 0.001f, 0.3f);
    return s;
}

// A pie leaving the launcher: a soft pneumatic thump and the air behind it.
Samples pieLaunch() {
    const float len = 0.35f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(151);
    BandPass bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float thump = sine(70 + 90 * decay(t, 0.02f), t) * decay(t, 0.06f);
        // The air starts around 2400 Hz and darkens towards 900 as the pie gets away.
        float air = bp.run(n.next(), 900 + 1500 * decay(t, 0.08f), 1.2f) * decay(t, 0.1f) * 2.0f;
        s[i] = std::tanh((thump + air) * 1.8f);
    }
    normalize(s, 0.85f);
    fadeEdges(s, 0.001f, 0.05f);
    return s;
}

// A pie bursting on a wall: a wet slap, crumbs pattering and a breath of steam.
Samples pieSplat() {
    const float len = 0.9f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(157);
    LowPass lp;
    HighPass hp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float slap = lp.run(n.next(), 300 + 2500 * decay(t, 0.03f)) * decay(t, 0.08f) * 3.0f;
        // About 1.5% of samples become single random clicks, heard from 50 ms on. The second draw
        // happens just for those, so the threshold also changes the noise that follows.
        float crumbs = (n.unit() > 0.985f ? n.next() : 0.0f) * decay(t - 0.05f, 0.2f) * (t > 0.05f);
        float steam = hp.run(n.next(), 3000) * 0.25f * std::sin(kPi * std::min(1.0f, t / len));
        s[i] = std::tanh(slap + crumbs + steam);
    }
    normalize(s, 0.9f);
    fadeEdges(s, 0.001f, 0.1f);
    return s;
}

Samples pickup() {
    Samples s(static_cast<std::size_t>(count(0.35f)));
    const float notes[] = {880.0f, 1108.7f, 1318.5f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // Each note takes 70 ms, and min lets the third ring to the end. At t = 0.1 k is 1 and
        // local is 0.03.
        int k = std::min(2, static_cast<int>(t / 0.07f));
        float local = t - 0.07f * static_cast<float>(k);
        float f = notes[k];
        s[i] = (sine(f, t) * 0.7f + square(f * t) * 0.15f) * decay(local, k == 2 ? 0.1f : 0.05f);
    }
    normalize(s, 0.6f);
    fadeEdges(s);
    return s;
}

// Dough slapped and pressed on the board, over and over.
Samples knead() {
    Samples s = loopBuffer(1.5f);
    Noise n(151);
    LowPass body;
    const float slaps[] = {0.05f, 0.55f, 0.8f, 1.25f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float env = 0;
        // The last slap is at 1.25 s and has faded by 1.5 s, so the folded tail holds almost
        // nothing but silence.
        for (float b : slaps) env += decay(t - b, 0.04f) * (t >= b);
        s[i] = body.run(n.next(), 900) * env * 3.0f + sine(85, t) * env * 0.5f;
    }
    foldLoop(s, 1.5f);
    normalize(s, 0.6f);
    return s;
}

// The oven door thuds shut, then the burner roars low.
Samples oven() {
    Samples s(static_cast<std::size_t>(count(2.5f)));
    Noise n(157);
    LowPass roar, thud;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float shut = thud.run(n.next(), 400) * decay(t, 0.08f) * 4.0f + sine(60, t) * decay(t, 0.12f);
        // The burner is silent until 0.3 s and full at 1.1 s; at 0.7 s it stands at half.
        float swell = std::min(1.0f, std::max(0.0f, t - 0.3f) / 0.8f);
        s[i] = shut + roar.run(n.next(), 220) * swell * 2.5f;
    }
    normalize(s, 0.65f);
    fadeEdges(s, 0.002f, 0.3f);
    return s;
}

// Water run into the kettle, then its hiss as it heats.
Samples kettle() {
    Samples s(static_cast<std::size_t>(count(5.0f)));
    Noise n(163);
    BandPass pour, hiss;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The gate multiplies the filter's output, not its input, so the filter is already running
        // when the water starts.
        float running = t > 0.8f && t < 3.6f ? 1.0f : 0.0f;
        float gurgle = 0.6f + 0.4f * sine(7, t);
        // The hiss rises from 3.8 s to full at 4.8 s, after the pouring has stopped.
        float heat = std::min(1.0f, std::max(0.0f, t - 3.8f) / 1.0f);
        s[i] = pour.run(n.next(), 900 + 300 * sine(3, t), 2.0f) * running * gurgle * 2.0f +
               hiss.run(n.next(), 3200, 1.5f) * heat;
    }
    normalize(s, 0.6f);
    fadeEdges(s, 0.01f, 0.3f);
    return s;
}

// Knuckles on a window pane: three quick raps, each a dull thump with the glass ringing.
Samples glassKnock() {
    const float len = 1.1f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(151);
    LowPass body;
    const float raps[] = {0.05f, 0.27f, 0.44f};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float v = 0;
        for (float r : raps) {
            float u = t - r;
            if (u < 0) continue;
            // Every rap that has begun runs the same low-pass once more, so by the third it steps
            // three times a sample. The partials use u, the rap's own time, and so start at zero.
            v += body.run(n.next(), 900) * decay(u, 0.012f) * 6.0f + sine(180, u) * decay(u, 0.03f) +
                 (sine(2350, u) + 0.6f * sine(3720, u)) * decay(u, 0.09f) * 0.25f;
        }
        s[i] = v;
    }
    normalize(s, 0.8f);
    fadeEdges(s, 0.001f);
    return s;
}

// A blow on the glass: a heavy slap and the pane rattling in its frame.
Samples glassHit() {
    const float len = 0.7f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(157);
    LowPass thud;
    BandPass rattle;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float slap = thud.run(n.next(), 600) * decay(t, 0.03f) * 8.0f + sine(95, t) * decay(t, 0.08f);
        // The square wave switches the level between 1.0 and 0.2 thirty-eight times a second,
        // which turns steady noise into a rattle.
        float shake = rattle.run(n.next(), 3100, 6.0f) * decay(t, 0.18f) * (0.6f + 0.4f * square(t * 38.0f)) * 3.0f;
        s[i] = std::tanh((slap + shake) * 1.5f);
    }
    normalize(s, 0.85f);
    fadeEdges(s, 0.001f);
    return s;
}

// Fingernails dragged down the pane as he slips away from the window.
Samples glassScrape() {
    const float len = 1.4f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(163);
    BandPass squeal, grit;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), u = t / len;
        float env = std::sin(kPi * u) * (0.7f + 0.3f * sine(7.0f, t));
        float pitch = 2600 - 900 * u + 120 * sine(11.0f, t);
        // A q of 18 narrows the noise almost to a whistle, sliding from 2600 to 1700 Hz; the wide
        // second band adds the scratch.
        s[i] = (squeal.run(n.next(), pitch, 18.0f) * 4.0f + grit.run(n.next(), 5200, 2.0f) * 0.6f) * env;
    }
    normalize(s, 0.55f);
    fadeEdges(s);
    return s;
}

// The window bursting in: a crack, falling shards and a low boom.
Samples glassSmash() {
    const float len = 1.8f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(167), bits(168);
    HighPass hp;
    LowPass lp;
    float shard = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // The threshold starts lower and climbs to 0.9992, so shards fall about three times as
        // often at first. A new shard replaces the previous one's level.
        if (t > 0.05f && bits.unit() > 0.9992f - 0.002f * decay(t, 0.4f)) shard = 0.4f + bits.unit();
        shard *= 0.9985f;
        float crack = hp.run(n.next(), 2500) * decay(t, 0.05f) * 3.0f;
        float tinkle = sine(3000 + 2500 * bits.unit(), t) * shard * 0.5f;
        float boom = lp.run(n.next(), 200) * decay(t, 0.25f) * 6.0f + sine(55, t) * decay(t, 0.3f);
        s[i] = std::tanh(crack + tinkle + boom);
    }
    normalize(s, 0.9f);
    fadeEdges(s, 0.001f, 0.1f);
    return s;
}

// One breath: air through the teeth, rising and falling; the breath out carries a low rasp.
float breathAt(float t, float len, bool out, Noise& n, BandPass& bp, float& phase) {
    // Outside the breath it returns before drawing noise or touching the filter, so the caller's
    // state waits for the next breath.
    if (t < 0 || t > len) return 0.0f;
    float env = std::sin(kPi * t / len);
    // Squaring the half sine flattens both ends, so the breath creeps in and out.
    env *= env;
    float air = bp.run(n.next(), out ? 520.0f - 120.0f * t / len : 700.0f + 200.0f * t / len, 1.8f) * 2.2f;
    // The phase belongs to the caller and lasts across samples. A breath in adds nothing to it.
    phase += (out ? 68.0f : 0.0f) / kRate;
    float rasp = out ? std::sin(kTau * phase) * (0.6f + 0.4f * n.unit()) * 0.35f : 0.0f;
    return (air + rasp) * env * (out ? 1.0f : 0.7f);
}

Samples vorlanArrival() {
    // Steps slowing to a stop at the door, a beat of quiet, then his breathing.
    Samples s(static_cast<std::size_t>(count(4.6f)));
    Noise n(211), air(213);
    LowPass lp;
    BandPass bp;
    float phase = 0;
    // Start time and level. The gaps grow from 0.5 to 0.55 to 0.65 s while the steps get quieter.
    const float steps[][2] = {{0.0f, 1.0f}, {0.5f, 0.9f}, {1.05f, 0.85f}, {1.7f, 0.7f}};
    // Start, length and a flag above zero for breathing out. They follow without a gap (2.3 + 0.7
    // = 3.0) and end exactly at 4.6 s, the clip's length.
    const float breaths[][3] = {{2.3f, 0.7f, 0}, {3.0f, 1.1f, 1}, {4.1f, 0.5f, 0}};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), v = 0;
        for (const auto& st : steps) v += st[1] * stepAt(t - st[0], n, lp);
        for (const auto& b : breaths) v += 1.3f * breathAt(t - b[0], b[1], b[2] > 0, air, bp, phase);
        s[i] = v;
    }
    normalize(s, 0.8f);
    fadeEdges(s, 0.002f, 0.1f);
    return s;
}

Samples pageTurn() {
    // Paper lifted, a rustle as it turns, the flap of it landing.
    Samples s(static_cast<std::size_t>(count(0.7f)));
    Noise n(223), crackle(227);
    HighPass hp;
    BandPass bp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), u = t / 0.7f;
        // The rustle reaches zero at about 71% of the clip, 0.5 s, which is when the flap lands.
        float swish = std::sin(kPi * std::min(1.0f, u * 1.4f)) * (u < 0.72f);
        float grain = crackle.unit() > 0.97f ? 1.0f : 0.35f;
        float rustle = hp.run(n.next(), 1800) * swish * grain;
        float flap = bp.run(n.next(), 420, 1.2f) * decay(t - 0.5f, 0.03f) * (t >= 0.5f) * 5.0f;
        s[i] = rustle + flap;
    }
    normalize(s, 0.6f);
    fadeEdges(s, 0.004f, 0.05f);
    return s;
}

Samples loadingDrone() {
    // A low fifth that beats slowly against itself, with a breath of air over it.
    const float len = 4.0f;
    Samples s = loopBuffer(len);
    Noise n(229);
    LowPass lp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // 55 and 55.75 Hz beat 0.75 times a second, three beats in four seconds. The tones all fit
        // whole cycles, so the fold matters for the noise alone.
        float tone = sine(55.0f, t) + 0.8f * sine(55.75f, t) + 0.35f * sine(82.5f, t) + 0.1f * sine(165.0f, t);
        s[i] = tone * 0.4f + lp.run(n.next(), 240) * 0.6f;
    }
    foldLoop(s, len);
    normalize(s, 0.5f);
    return s;
}

// ---- the arcade fight
Samples attackerGrowl() {
    // A throat dragging air: noise in a low formant, roughened at a flutter, over a groaning saw.
    const float len = 0.9f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(233);
    BandPass throat, rasp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), u = t / len;
        float env = std::sin(kPi * std::min(1.0f, u * 1.1f));
        // Swings the level between 0.2 and 1.0 twenty-three times a second.
        float flutter = 0.6f + 0.4f * sine(23.0f, t);
        float f0 = 68.0f + 10.0f * sine(3.0f, t);
        float voice = throat.run(saw(f0 * t), 320, 1.5f) * 2.0f;
        float air = rasp.run(n.next(), 650 + 150 * sine(5.0f, t), 3.0f) * 1.5f;
        s[i] = (voice + air) * flutter * env;
    }
    normalize(s, 0.7f);
    fadeEdges(s);
    return s;
}

Samples attackerDeath() {
    // A shriek that falls away into a gurgle.
    const float len = 0.8f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(239);
    BandPass bp;
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), u = t / len;
        // The fall is geometric, passing about 261 Hz halfway from 620 to 110. The band-pass
        // follows at 2.2 times the pitch, so the cry keeps its tone colour as it drops.
        float f = 620.0f * std::pow(110.0f / 620.0f, u);
        phase += f / kRate;
        float cry = bp.run(saw(phase) + 0.4f * n.next(), f * 2.2f, 2.0f) * 3.0f;
        s[i] = cry * decay(t, 0.35f) * std::min(1.0f, t / 0.01f);
    }
    normalize(s, 0.75f);
    fadeEdges(s);
    return s;
}

Samples arcadeBite() {
    // Teeth: a snap, a crunch of noise and a thump felt more than heard.
    const float len = 0.35f;
    Samples s(static_cast<std::size_t>(count(len)));
    Noise n(241);
    HighPass hp;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        float snap = decay(t, 0.004f) * sine(2200, t);
        // The crunch enters 20 ms after the snap, so the snap is heard by itself first.
        float crunch = hp.run(n.next(), 900) * decay(t - 0.02f, 0.06f) * (t > 0.02f);
        float thump = sine(90 - 40 * t, t) * decay(t, 0.08f);
        s[i] = snap * 0.8f + crunch * 1.4f + thump * 1.2f;
    }
    normalize(s, 0.85f);
    fadeEdges(s, 0.001f);
    return s;
}

// Notes one after another, each a struck bell that rings down.
Samples chimes(const float* notes, int n, float step, float ring, float len) {
    Samples s(static_cast<std::size_t>(count(len)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), v = 0;
        for (int k = 0; k < n; ++k) {
            float tk = t - step * static_cast<float>(k);
            // Each note has its own clock, so it starts at zero phase while earlier ones ring on
            // beneath it. notes must hold at least n values, and step * (n - 1) must fall inside
            // len for the last to be heard.
            if (tk >= 0) v += (sine(notes[k], tk) + 0.3f * sine(2 * notes[k], tk)) * decay(tk, ring);
        }
        s[i] = v;
    }
    normalize(s, 0.6f);
    fadeEdges(s, 0.001f);
    return s;
}

Samples arcadeHeal() {
    const float notes[] = {660, 880, 990};
    return chimes(notes, 3, 0.08f, 0.18f, 0.5f);
}

Samples bonusOn() {
    const float notes[] = {523, 659, 784, 1047};
    return chimes(notes, 4, 0.06f, 0.12f, 0.45f);
}

Samples bonusOff() {
    const float notes[] = {784, 587, 440};
    return chimes(notes, 3, 0.1f, 0.14f, 0.5f);
}

Samples gameOver() {
    // Four falling notes over a low drone: the run is over.
    const float len = 2.4f;
    const float notes[] = {392, 349, 311, 233};
    Samples s(static_cast<std::size_t>(count(len)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i)), v = 0;
        for (int k = 0; k < 4; ++k) {
            float tk = t - 0.32f * static_cast<float>(k);
            // Notes start 0.32 s apart, the last at 0.96 s with the longer ring.
            if (tk >= 0) v += (square(notes[k] * tk) * 0.25f + sine(notes[k], tk)) * decay(tk, k == 3 ? 0.8f : 0.3f);
        }
        // The drone takes 0.3 s to rise, holds until 1.2 s and then fades beneath the last note.
        const float drone = std::min(1.0f, t / 0.3f) * (t < 1.2f ? 1.0f : decay(t - 1.2f, 0.6f));
        v += (sine(58, t) + 0.5f * sine(87, t)) * 0.5f * drone;
        s[i] = v;
    }
    normalize(s, 0.7f);
    fadeEdges(s, 0.002f, 0.2f);
    return s;
}

struct Recipe {
    SoundInfo info;
    // Must return count(info.length) samples; info is what callers see before anything is made.
    std::function<Samples()> make;
};

// The yard's alarm: a two-tone klaxon, hard and nasal, that loops while a warning stands.
Samples yardAlarm() {
    const float len = 1.6f;
    Samples s = loopBuffer(len);
    LowPass body;
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = at(static_cast<int>(i));
        // fmod makes the extra 50 ms tail start the first tone again, so foldLoop blends like with
        // like.
        float u = std::fmod(t, len) / len;
        float freq = u < 0.5f ? 660.0f : 880.0f;
        phase += freq / kRate;
        float tone = 0.6f * square(phase) + 0.4f * saw(phase * 2.0f);
        // Opens over 25 ms at the start of each tone, hiding the jump between 660 and 880 Hz.
        float gate = std::min(1.0f, std::fmod(t, len * 0.5f) * 40.0f);
        s[i] = body.run(tone, 2400) * gate;
    }
    foldLoop(s, len);
    normalize(s, 0.55f);
    return s;
}

const std::vector<Recipe>& recipes() {
    // Built once and never changed, so pointers into it stay valid while clips wait to be made. A
    // new entry needs a unique name, because the search takes the first match, and the same length
    // in seconds as its function uses.
    static const std::vector<Recipe> list = {
        {{"monitor_up", 0.6f, false}, [] { return sweepWhoosh(0.6f, 300, 2500, 11); }},
        {{"monitor_down", 0.6f, false}, [] { return sweepWhoosh(0.6f, 2500, 300, 13); }},
        {{"monitor_switch", 0.15f, false}, monitorSwitch},
        {{"static", 2.0f, true}, staticNoise},
        {{"door", 1.2f, false}, door},
        {{"light_buzz", 1.0f, true}, lightBuzz},
        {{"refusal", 0.45f, false}, refusal},
        {{"phone_ring", 3.0f, true}, phoneRing},
        {{"phone_message", 8.0f, false}, phoneMessage},
        {{"screamer", 1.6f, false}, screamer},
        {{"eat", 0.9f, false}, eat},
        {{"drink", 1.2f, false}, drink},
        {{"footstep", 0.3f, false}, footstep},
        {{"footsteps", 2.0f, true}, footsteps},
        {{"kick", 0.6f, false}, kick},
        {{"throw", 0.45f, false}, throwWhoosh},
        {{"music_box", 9.0f, true}, musicBox},
        {{"ambience_office", 6.0f, true}, [] { return ambience(141, 60, 0, false); }},
        {{"ambience_kitchen", 6.0f, true}, [] { return ambience(143, 50, 0, true); }},
        {{"ambience_hall", 6.0f, true}, [] { return ambience(147, 0, 500, false); }},
        {{"purchase", 0.8f, false}, purchase},
        {{"no_money", 0.6f, false}, noMoney},
        {{"fire", 3.0f, true}, fire},
        {{"explosion", 2.5f, false}, explosion},
        {{"pickup", 0.35f, false}, pickup},
        // The kitchen's cut-scenes: moulding pies, loading the oven, putting the kettle on.
        {{"knead", 1.5f, true}, knead},
        {{"oven", 2.5f, false}, oven},
        {{"kettle", 5.0f, false}, kettle},
        // The intruder at the window: his knock, a hit on the glass, his leaving, his screamer.
        {{"glass_knock", 1.1f, false}, glassKnock},
        {{"glass_hit", 0.7f, false}, glassHit},
        {{"glass_scrape", 1.4f, false}, glassScrape},
        {{"glass_smash", 1.8f, false}, glassSmash},
        // The first-person body's footsteps: two more walking steps and two quick running ones.
        {{"step_walk1", 0.3f, false}, [] { return stepPair(0.3f, 211, 0.11f, 0.45f); }},
        {{"step_walk2", 0.3f, false}, [] { return stepPair(0.3f, 223, 0.13f, 0.55f); }},
        {{"step_run1", 0.2f, false}, [] { return stepPair(0.2f, 227, 0.06f, 0.8f); }},
        {{"step_run2", 0.2f, false}, [] { return stepPair(0.2f, 229, 0.05f, 0.7f); }},
        {{"out_of_breath", 1.1f, false}, outOfBreath},
        // The first-person weapons: a pie launched, a pie bursting where it lands.
        {{"pie_launch", 0.35f, false}, pieLaunch},
        {{"pie_splat", 0.9f, false}, pieSplat},
        // Sounds on every screen: his arrival at a door, the newspaper's page, the loading screen's drone.
        {{"vorlan_arrival", 4.6f, false}, vorlanArrival},
        {{"page_turn", 0.7f, false}, pageTurn},
        {{"loading_drone", 4.0f, true}, loadingDrone},
        // the yard's attack warning
        {{"yard_alarm", 1.6f, true}, yardAlarm},
        // The arcade fight: the attackers' growl and death cry, a bite, a heal, a bonus begun and run out, the game over.
        {{"attacker_growl", 0.9f, false}, attackerGrowl},
        {{"attacker_death", 0.8f, false}, attackerDeath},
        {{"arcade_bite", 0.35f, false}, arcadeBite},
        {{"arcade_heal", 0.5f, false}, arcadeHeal},
        {{"bonus_on", 0.45f, false}, bonusOn},
        {{"bonus_off", 0.5f, false}, bonusOff},
        {{"game_over", 2.4f, false}, gameOver},
    };
    return list;
}

} // namespace

SoundBank::SoundBank() {
    auto quiet = std::make_shared<AudioClip>();
    quiet->name = "silence";
    quiet->sampleRate = kSampleRate;
    // A tenth of a second of zeros, made at once. Callers of get() therefore receive a usable clip
    // even for an unknown name.
    quiet->samples.assign(static_cast<std::size_t>(kSampleRate / 10), 0.0f);
    silence_ = std::move(quiet);
}

const SoundBank& SoundBank::shared() {
    static const SoundBank bank;
    return bank;
}

const std::vector<SoundInfo>& SoundBank::sounds() {
    static const std::vector<SoundInfo> list = [] {
        std::vector<SoundInfo> out;
        for (const Recipe& r : recipes()) out.push_back(r.info);
        return out;
    }();
    return list;
}

namespace {
const Recipe* recipeFor(std::string_view name) {
    for (const Recipe& r : recipes())
        if (r.info.name == name) return &r;
    return nullptr;
}
} // namespace

std::shared_ptr<const AudioClip> SoundBank::get(std::string_view name) const {
    // Held for the whole call, so two threads asking for one name get the same clip.
    std::lock_guard<std::mutex> guard(lock_);
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    const Recipe* r = recipeFor(name);
    // The miss is not stored, so each request for an unknown name logs again.
    if (!r) {
        Log::line("Sound bank has no sound '" + std::string(name) + "'; playing silence");
        return silence_;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = r->info.name;
    clip->sampleRate = kSampleRate;
    // Made when first read: by a source that plays it, or by a builder reshaping it.
    std::shared_ptr<std::atomic<int>> made = made_.try_emplace(r->info.name, std::make_shared<std::atomic<int>>(0)).first->second;
    // Every recipe makes exactly its catalogue length, so a headless run that only times a
    // sound never makes it.
    clip->samples = ClipSamples::later(
        [r, made] {
            // Runs outside the bank's lock, hence the atomic. The lambda shares ownership of the
            // counter, so it stays alive for a clip that outlasts the bank.
            ++*made;
            return r->make();
        },
        static_cast<std::size_t>(count(r->info.length)));
    return clips_.emplace(r->info.name, std::move(clip)).first->second;
}

// Needs no lock, since it reads just the fixed recipe list.
bool SoundBank::has(std::string_view name) const { return recipeFor(name) != nullptr; }

int SoundBank::timesMade(std::string_view name) const {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = made_.find(name);
    // Gives 0 both for a name never requested and for a clip handed out but not yet read.
    return it == made_.end() ? 0 : it->second->load();
}

} // namespace eng
