#pragma once
#include "engine/core/Component.h"

// Back to the main menu.
class loadScene : public eng::Behaviour<loadScene> {
public:
    // UI action
    void loadsc();
};
