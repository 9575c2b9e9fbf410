#include "game/menu/QualitySett.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "game/PrefKeys.h"

namespace {

constexpr eng::Color falseColor = eng::Color::white();
constexpr eng::Color kChosen = eng::Color::red();

// Mean frame times at the default level past which a lower level is chosen. The window paces
// itself to 60 fps, so a frame never measures below the period and headroom cannot be seen:
// a machine that keeps up stays at the default.
constexpr float kLowBelow = 1.0f / 40.0f;
constexpr float kVeryLowBelow = 1.0f / 24.0f;

} // namespace

int QualitySett::levelForFrameTime(float seconds) {
    if (!(seconds > 0.0f)) return pref::kQualityDefault;
    if (seconds > kVeryLowBelow) return 0;
    if (seconds > kLowBelow) return 1;
    return pref::kQualityDefault;
}

void QualitySett::Start() {
    eng::PrefStore& prefs = world().prefs();
    if (prefs.hasKey(pref::kQuality)) {
        QualityChange(prefs.getInt(pref::kQuality, pref::kQualityDefault));
        return;
    }
    if (prefs.hasKey(pref::kMeasuredQuality)) {
        show(prefs.getInt(pref::kMeasuredQuality, pref::kQualityDefault));
        return;
    }
    show(pref::kQualityDefault);
    measuring_ = true;
}

void QualitySett::Update() {
    if (!measuring_) return;
    const float dt = world().time().unscaledDeltaTime;
    watched_ += dt;
    if (watched_ <= measureWarmup) return;
    counted_ += dt;
    ++frames_;
    if (watched_ < measureWarmup + measureSeconds) return;
    measuring_ = false;
    const int level = show(levelForFrameTime(static_cast<float>(counted_ / frames_)));
    world().prefs().setInt(pref::kMeasuredQuality, level);
}

int QualitySett::show(int i) {
    const eng::RenderSettings& rs = world().renderSettings();
    const int levels = static_cast<int>(std::min(textsQuality.size(), rs.qualityNames.size()));
    if (i < 0 || i >= levels) {
        eng::Log::line("Quality level " + std::to_string(i) + " is not one of the " + std::to_string(levels) +
                       " levels; using " + std::to_string(pref::kQualityDefault));
        i = pref::kQualityDefault;
    }
    for (std::size_t k = 0; k < textsQuality.size(); ++k)
        if (eng::Text* t = need(textsQuality[k], "textsQuality " + std::to_string(k))) t->color = falseColor;
    if (i < static_cast<int>(textsQuality.size()))
        if (eng::Text* t = textsQuality[static_cast<std::size_t>(i)]) t->color = kChosen;
    // The renderer picks up the whole preset, the costly parts too, at its next frame.
    world().renderSettings().qualityLevel = i;
    return i;
}

void QualitySett::QualityChange(int i) {
    // The player's pick stands over whatever the watch would have chosen.
    measuring_ = false;
    world().prefs().setInt(pref::kQuality, show(i));
}
