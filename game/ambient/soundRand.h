#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A clip and a source kept together on an object; it does nothing by itself.
class soundRand : public eng::Behaviour<soundRand> {
public:
    std::shared_ptr<const eng::AudioClip> clips;  // one clip, despite the name
    eng::Ref<eng::AudioSource> audS;
};
