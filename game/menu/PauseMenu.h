#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Stops a night and lets the player resume, restart or leave; silences it by the global volume.
class PauseMenu : public eng::Behaviour<PauseMenu> {
public:
    eng::Ref<eng::GameObject> pause_ui;

    // UI actions
    void pauseOn();
    void pauseOff();
    void exit();
    void restart();

    bool paused() const;
};
