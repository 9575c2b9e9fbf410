#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// The film look over the 3D view; a scene turns it on, the quality level may drop its costly
// parts.
struct PostLook {
    bool on = false;
    // The grade, per channel: black turns to `lift`, white to `gain`, and what lies between
    // follows in a straight line. Blue lifted and red kept: the shadows go cold and the
    // lamps warm, and they meet about a third of the way up.
    Color lift{0.0f, 0.015f, 0.06f, 1};
    Color gain{0.97f, 0.91f, 0.85f, 1};
    float vignette = 0.55f;                 // darkening at the corners
    float grain = 0.07f;                    // film grain's depth
    float scanlines = 0.35f;                // on a monitor's picture
    float bloom = 0.7f;                     // glow of lamps and eyes
    float bloomThreshold = 0.55f;           // brightness where the glow starts
};

// Scene-wide look and the display settings the game can change.
struct RenderSettings {
    Color ambient{0.05f, 0.05f, 0.06f, 1};
    bool fog = false;
    Color fogColor = Color::black();
    float fogStart = 5.0f;
    float fogEnd = 30.0f;
    float staticNoise = 0.0f;  // 0..1 strength of the animated static overlay
    PostLook post;

    int qualityLevel = 2;
    std::vector<std::string> qualityNames{"Very Low", "Low", "Medium", "High"};
    int targetFrameRate = 60;
    int vSyncCount = 1;
    // Frames a window has drawn of this world; none headless, where what only shows in a
    // picture (a feed's snow) need not be made.
    std::uint64_t framesDrawn = 0;
};

} // namespace eng
