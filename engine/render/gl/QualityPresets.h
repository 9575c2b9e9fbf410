#pragma once

namespace eng {

// What one quality level of the display settings changes.
struct QualityPreset {
    float renderScale = 1.0f;  // 3D view resolution relative to the window
    int msaaSamples = 0;       // anti-aliasing of the 3D view
    int maxLights = 4;         // lights that reach a surface
    bool post = true;          // grade, vignette, grain, scanlines
    bool glow = true;          // the glow of bright parts (a copy of the picture each frame)
    int shadowSize = 512;      // texels a side of each light's shadow map; 0: no shadows
    // Things that move cast too; every frame one moves in a lamp's reach is then drawn whole,
    // which a software rasteriser cannot afford below the top level.
    bool movingShadows = false;
};

// The levels behind RenderSettings::qualityNames, lowest first.
class QualityPresets {
public:
    static int count();
    // Out-of-range levels are clamped (with one log line per new bad value).
    static QualityPreset forLevel(int level);
};

} // namespace eng
