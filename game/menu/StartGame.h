#pragma once
#include "engine/core/Component.h"

// Opens the first story scene without touching the saved progress.
class StartGame : public eng::Behaviour<StartGame> {
public:
    // UI action
    void newGame();
};
