#pragma once
#include <string>

#include "engine/audio/ClipSamples.h"

namespace eng {

// Mono PCM samples in [-1, 1], stored at 16 bits.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    ClipSamples samples;
    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f; }
};

} // namespace eng
