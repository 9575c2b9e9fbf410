#include "engine/render/gl/QualityPresets.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Very Low, Low, Medium, High: a slow phone gets a quarter of the pixels, one light and no
// film look at all (Low neither: each pass over the whole window is a few milliseconds on a
// software rasteriser); the glow, a second such pass, is High's alone. Shadows start at
// Medium, sharper at High.
constexpr QualityPreset kLevels[] = {
    {0.5f, 0, 1, false, false, 0, false},
    {0.75f, 0, 2, false, false, 0, false},
    {1.0f, 2, 4, true, false, 512, false},
    {1.0f, 4, 8, true, true, 1024, true},
};
constexpr int kCount = static_cast<int>(sizeof(kLevels) / sizeof(kLevels[0]));
} // namespace

int QualityPresets::count() { return kCount; }

QualityPreset QualityPresets::forLevel(int level) {
    static int lastBad = -1;
    if (level < 0 || level >= kCount) {
        if (level != lastBad) {
            Log::line("Quality level " + std::to_string(level) + " does not exist; using level " +
                      std::to_string(std::clamp(level, 0, kCount - 1)));
            lastBad = level;
        }
        level = std::clamp(level, 0, kCount - 1);
    }
    return kLevels[level];
}

} // namespace eng
