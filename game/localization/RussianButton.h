#pragma once
#include "engine/core/Component.h"

// The button that turns the game to Russian.
class RussianButton : public eng::Behaviour<RussianButton> {
public:
    // UI action
    void OnButtonClick();
};
