#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Scene-wide look and the display settings the game can change.
struct RenderSettings {
    Color ambient{0.05f, 0.05f, 0.06f, 1};
    bool fog = false;
    Color fogColor = Color::black();
    float fogStart = 5.0f;
    float fogEnd = 30.0f;
    float staticNoise = 0.0f;  // 0..1 strength of the animated static overlay

    int qualityLevel = 2;
    std::vector<std::string> qualityNames{"Very Low", "Low", "Medium", "High"};
    int targetFrameRate = 60;
    int vSyncCount = 1;
};

} // namespace eng
