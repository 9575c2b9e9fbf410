/*
 * Each Update reads the speaker afresh, works out whether the telephone rings, speaks or is
 * silent, and sets lamp, glow, handset and words to match. Only the handset's resting place and
 * the rattle flag are kept between frames, so stopping the sound is enough to reset the rest on
 * the next Update. Start must run before the first rattle, since it saves the position the handset
 * returns to.
 */
#include "scenes/look/TelephoneCall.h"

#include <cmath>
#include <cstddef>

#include "engine/render/Material.h"
#include "game/localization/LabelKey.h"
#include "game/settings/ComfortSett.h"
#include "scenes/look/LookSounds.h"

namespace scenes::look {
namespace {

constexpr eng::Color kLampLit{1.0f, 0.25f, 0.1f, 1.0f};
constexpr eng::Color kLampDim{0.08f, 0.02f, 0.01f, 1.0f};
constexpr float kBlinkSeconds = 0.25f;
// The handset hops in its cradle at each ring's bell strokes.
constexpr float kRattleHz = 18.0f;
constexpr float kRattleLift = 0.006f;
constexpr float kRattleDegrees = 3.0f;

} // namespace

void TelephoneCall::Start() {
    if (eng::GameObject* h = handset) rest_ = h->transform.localPosition;
}

bool TelephoneCall::ringing() const {
    const eng::AudioSource* s = source;
    return s && s->isPlaying() && s->time() < kTelephoneRingSeconds;
}

void TelephoneCall::rattle(bool on, float t) {
    eng::GameObject* h = handset;
    if (!h || (!on && !rattling_)) return;  // at rest it stays untouched, so the still view keeps it
    rattling_ = on;
    // 1 + wave runs from 0 to 2, so the handset lifts by 0 to 0.012 and never sinks below rest_.
    // When off, wave is 0 and this pass puts it back.
    const float wave = on ? std::sin(t * kRattleHz * 6.2832f) : 0.0f;
    h->transform.localPosition = rest_ + eng::Vec3{0.0f, on ? kRattleLift * (1.0f + wave) : 0.0f, 0.0f};
    h->transform.localRotation = eng::Quat::euler(0.0f, 0.0f, kRattleDegrees * wave);
}

void TelephoneCall::Update() {
    eng::AudioSource* s = source;
    const bool playing = s && s->isPlaying();
    int night = -1;
    // Clips are matched by pointer; an unknown one leaves night at -1, so no words show.
    if (playing)
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == s->clip) night = static_cast<int>(i);
    const bool ring = ringing();
    const bool speaking = playing && !ring && night >= 0 && static_cast<std::size_t>(night) < lines.size();

    // At 0.6 s the remainder is 0.1, so lit; at 0.8 s it is 0.3, so dim. The voice keeps it lit.
    const bool lit = ring ? std::fmod(s->time(), 2 * kBlinkSeconds) < kBlinkSeconds : speaking;
    if (eng::MeshRenderer* r = lamp; r && r->material) r->material->emission = lit ? kLampLit : kLampDim;
    if (eng::GameObject* g = glow; g && g->activeSelf() != (lit && ring)) g->SetActive(lit && ring);
    rattle(ring && lit, ring ? s->time() : 0.0f);
    if (speaking)
        localization::say(line, lines[static_cast<std::size_t>(night)]);
    const bool words = speaking && ComfortSett::subtitlesOn(world());
    if (eng::GameObject* box = subtitle; box && box->activeSelf() != words) box->SetActive(words);
}

// Update no longer runs once this is disabled, so the words have to be hidden here.
void TelephoneCall::OnDisable() {
    if (eng::GameObject* box = subtitle) box->SetActive(false);
}

void TelephoneCall::hangUp() {
    if (eng::AudioSource* s = source; s && s->isPlaying()) s->Stop();
    if (eng::GameObject* box = subtitle) box->SetActive(false);
}

} // namespace scenes::look
