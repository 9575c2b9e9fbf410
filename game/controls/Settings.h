#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/controls/FirstPersonController.h"

// The first-person scenes' settings panel: the look-sensitivity slider and the quality row.
class Settings : public eng::Behaviour<Settings> {
public:
    eng::Ref<eng::Slider> setCam;
    eng::Ref<FirstPersonController> controller;
    std::vector<eng::Ref<eng::Graphic>> txtLights;  // one per quality level; the chosen one is red
    int qualityIndex = 0;

    void Start() override;

    // UI actions: a quality button with its level, and the sensitivity slider.
    void QualitySet(int index);
    void sensCamera(float value);
};
