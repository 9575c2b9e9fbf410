#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Two switches of the settings panel: words on screen for the telephone and the voices, and
// reduced scares (no flashes, shaking or strobing, a softer shriek). Each label says its state.
class ComfortSett : public eng::Behaviour<ComfortSett> {
public:
    eng::Ref<eng::Text> subtitlesState;
    eng::Ref<eng::Text> reducedScaresState;

    void Start() override;

    // UI actions
    void toggleSubtitles();
    void toggleReducedScares();

    static bool subtitlesOn(eng::World& world);
    static bool reducedScares(eng::World& world);

private:
    void paint();
};
