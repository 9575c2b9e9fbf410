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

} // namespace

void QualitySett::Start() { QualityChange(world().prefs().getInt(pref::kQuality, pref::kQualityDefault)); }

void QualitySett::QualityChange(int i) {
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
    world().prefs().setInt(pref::kQuality, i);
    // The renderer picks up the whole preset, the costly parts too, at its next frame.
    world().renderSettings().qualityLevel = i;
}
