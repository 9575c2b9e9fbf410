#include "game/ambient/RandomClip.h"

#include "engine/core/Random.h"

namespace ambient {

void playRandomClip(const eng::Component& who, eng::AudioSource* aud, const Clips& clips, std::string_view what) {
    // Checked before the draw so the range is never empty.
    if (!who.need(!clips.empty(), what)) return;
    // Drawn before the source check, so a missing source still uses up a random number.
    const int k = eng::Random::Range(0, static_cast<int>(clips.size()));
    eng::AudioSource* source = who.need(aud, "aud");
    if (!source) return;
    source->clip = clips[static_cast<std::size_t>(k)];
    source->Play();
}

} // namespace ambient
