#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"

// The arcade scene's pause: like PauseMenu, but it holds every sound in place instead of muting.
class pause_menu : public eng::Manager<pause_menu> {
public:
    eng::Ref<eng::GameObject> pause_ui;

    // UI actions
    void pause_button();
    void resume_button();
    void exit_button();
    void pause_();
    void resume_();

    bool paused() const;
};
