#pragma once
// The one way the ambient voices pick a clip: a uniform index into the list, played on the
// source. An empty list or a missing source is the scene's fault, reported once by `who`.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace ambient {

using Clips = std::vector<std::shared_ptr<const eng::AudioClip>>;

void playRandomClip(const eng::Component& who, eng::AudioSource* aud, const Clips& clips, std::string_view what);

} // namespace ambient
