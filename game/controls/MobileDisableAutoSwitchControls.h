#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PlayerInputs.h"

// Keeps the input layer from switching control schemes on its own once the scene starts.
class MobileDisableAutoSwitchControls : public eng::Behaviour<MobileDisableAutoSwitchControls> {
public:
    eng::Ref<eng::PlayerInput> playerInput;

    void Start() override { DisableAutoSwitchControls(); }
    void DisableAutoSwitchControls();
};
