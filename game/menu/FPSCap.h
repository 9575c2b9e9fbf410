#pragma once
#include "engine/core/Component.h"

// Fixes the frame rate for the whole run: 120 frames a second, no waiting for the display.
class FPSCap : public eng::Behaviour<FPSCap> {
public:
    void Awake() override;
};
