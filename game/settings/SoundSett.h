#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

// The player's volumes of music, effects and voices: applied to the mixer as the scene starts
// and at every move of a slider. The pause's global volume stays apart and multiplies them.
class SoundSett : public eng::Behaviour<SoundSett> {
public:
    eng::Ref<eng::Slider> musicSlider;
    eng::Ref<eng::Slider> effectsSlider;
    eng::Ref<eng::Slider> voiceSlider;

    void Start() override;

    // UI actions: the sliders pass their value.
    void musicVolume(float v);
    void effectsVolume(float v);
    void voiceVolume(float v);
};
