#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ambient/RandomClip.h"

// A comment on a kill in the fights, at most one every 6 s and only half the time.
class OlmekVoice : public eng::Manager<OlmekVoice> {
public:
    eng::Ref<eng::AudioSource> aud;
    ambient::Clips clips;
    bool start = false;  // a comment cycle is running

    static constexpr float kCycleHalf = 3.0f;  // seconds before the comment, and after it
    static constexpr int kSpeaksFrom = 5;      // a draw in [0, 10) of this or more speaks

    void audPlay();
    // A hidden voice drops its cycle, so it can comment again when shown.
    void OnDisable() override;

private:
    eng::Routine comment();
};
