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

} // namespace

void TelephoneCall::Update() {
    eng::AudioSource* s = source;
    const bool playing = s && s->isPlaying();
    int night = -1;
    if (playing)
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == s->clip) night = static_cast<int>(i);
    const bool ringing = playing && s->time() < kTelephoneRingSeconds;
    const bool speaking = playing && !ringing && night >= 0 && static_cast<std::size_t>(night) < lines.size();

    if (eng::MeshRenderer* r = lamp; r && r->material) {
        const bool lit = ringing ? std::fmod(s->time(), 2 * kBlinkSeconds) < kBlinkSeconds : speaking;
        r->material->emission = lit ? kLampLit : kLampDim;
    }
    if (speaking)
        localization::say(line, lines[static_cast<std::size_t>(night)]);
    const bool words = speaking && ComfortSett::subtitlesOn(world());
    if (eng::GameObject* box = subtitle; box && box->activeSelf() != words) box->SetActive(words);
}

void TelephoneCall::OnDisable() {
    if (eng::GameObject* box = subtitle) box->SetActive(false);
}

void TelephoneCall::hangUp() {
    if (eng::AudioSource* s = source; s && s->isPlaying()) s->Stop();
    if (eng::GameObject* box = subtitle) box->SetActive(false);
}

} // namespace scenes::look
