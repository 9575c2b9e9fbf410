#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ambient/RandomClip.h"

// A scare sound after a random delay; each arming may fail, and then the object stays quiet.
class scrimerSound : public eng::Behaviour<scrimerSound> {
public:
    eng::Ref<eng::AudioSource> aud;  // the object's own, fetched on arming
    ambient::Clips clips;
    int krand = 0;         // chance in percent (one arming succeeds with krand + 1 in 100)
    float time1 = 0.0f;    // delay range, seconds
    float time2 = 0.0f;
    float timer = 0.0f;    // the drawn delay
    bool go = false;       // armed
    float timergo = 0.0f;  // seconds since arming

    void Start() override;
    void Update() override;

private:
    void arm();
};
