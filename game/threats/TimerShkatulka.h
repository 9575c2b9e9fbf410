#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// The music box: it runs down while its melody plays, and the player holds its control
// to wind it; run down, it ends the night.
class TimerShkatulka : public eng::Manager<TimerShkatulka> {
public:
    // True while the wind control is held down.
    bool ispointUp = false;
    // Wind lost per cycle while not held, and gained per cycle while held.
    float speed_Stamina = 0.0f;
    float reload_speed_Stamina = 0.0f;
    eng::Ref<eng::AudioSource> aud;
    // Element 0 is the melody.
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;
    // The music-box panel: the control works only while its alpha is not 0.
    eng::Ref<eng::CanvasGroup> canv;
    // The low-wind warning.
    eng::Ref<eng::GameObject> pods;
    eng::Ref<eng::Image> timerImage;
    // The melody was paused by winding and must be resumed.
    bool audStop = false;

    // The wind control's press and release.
    void pointDown();
    void pointUp();

    void Start() override;

private:
    eng::Routine StartTimer();

    bool panelShown() const;
    void playSound();
};
