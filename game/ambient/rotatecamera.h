#pragma once
#include "engine/core/Component.h"

// A turntable: turns its object about its own up axis, for a display piece.
class rotatecamera : public eng::Behaviour<rotatecamera> {
public:
    static constexpr float kDegreesPerSecond = 20.0f;

    void Update() override;
};
