#pragma once
// Sounds the bank does not hold, made here from its clips or from a few tones.
#include <memory>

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

// A low swell under the death screen.
std::shared_ptr<const eng::AudioClip> droneClip();

} // namespace scenes::look
