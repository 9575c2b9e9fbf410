#pragma once
#include "engine/core/Component.h"

// The button that turns the game to English.
class EnglishButton : public eng::Behaviour<EnglishButton> {
public:
    // UI action
    void OnButtonClick();
};
