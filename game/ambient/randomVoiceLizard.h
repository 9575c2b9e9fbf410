#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ambient/RandomClip.h"

// The Vorlan's voice: a line now and then while he roams, and a cry when he is kicked,
// after which he roams in silence.
class randomVoiceLizard : public eng::Behaviour<randomVoiceLizard> {
public:
    eng::Ref<eng::AudioSource> aud;
    ambient::Clips voices;       // idle voices
    ambient::Clips voices_kick;  // kick voices
    float timer = 0.0f;          // seconds between idle voices
    bool kick = false;           // a kick voice has been played
    bool kikplay = false;        // a kick voice is within its lock

    static constexpr float kKickLock = 4.0f;

    void kickv();
    // The idle loop runs from the scene's start while the object shows; hiding it also lifts
    // the kick lock.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void startIdle();
    bool started_ = false;
    eng::Routine idle();
    eng::Routine kickLock();
};
