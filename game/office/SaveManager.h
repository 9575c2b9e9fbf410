#pragma once
#include "engine/core/Manager.h"

// Advances the saved story night.
class SaveManager : public eng::Manager<SaveManager> {
public:
    int currentLvl = 0;

    void nextLvl();
};
