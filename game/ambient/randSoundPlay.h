#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ambient/RandomClip.h"

// Plays one of its clips when asked (a UI action).
class randSoundPlay : public eng::Behaviour<randSoundPlay> {
public:
    ambient::Clips clips;
    eng::Ref<eng::AudioSource> aud;

    void audPlay();
};
