#pragma once
// The frame rate most tests step their worlds at.
inline constexpr double kFps = 60.0;
inline constexpr double kFrame = 1.0 / kFps;
