/*
 * Brings the stored sensitivity and quality level into the panel and applies what the player
 * changes. Start and the quality buttons both go through QualitySet, which checks the level,
 * recolours the labels, applies the level and stores it. sensCamera has to store the value before
 * it calls lookSensSet, because the controller reads it back from the store.
 */
#include "game/controls/Settings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderSettings.h"
#include "game/PrefKeys.h"
#include "game/controls/FirstPersonController.h"

namespace {

// Over-bright on purpose: the labels are lit as the panel was drawn.
constexpr eng::Color kOther{255.0f, 255.0f, 255.0f, 1.0f};
constexpr eng::Color kChosen{255.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void Settings::Start() {
    world().renderSettings().targetFrameRate = 60;
    controller = eng::Ref<FirstPersonController>(world().findObjectOfType<FirstPersonController>());
    // Shown, not stored: only moving the slider writes the key.
    if (eng::Slider* s = need(setCam, "setCam"))
        s->setValueWithoutNotify(world().prefs().getFloat(pref::kSens0, pref::kSens0SliderDefault));
    qualityIndex = world().prefs().getInt(pref::kQuality, pref::kQualityFirstPersonDefault);
    QualitySet(qualityIndex);
}

void Settings::QualitySet(int index) {
    eng::RenderSettings& rs = world().renderSettings();
    const int levels = static_cast<int>(rs.qualityNames.size());
    // With 3 levels only 0 to 2 pass. The fallback is also what gets stored below, so a saved
    // level that does not fit is replaced the first time it is loaded.
    if (index < 0 || index >= levels) {
        eng::Log::line("Quality level " + std::to_string(index) + " is not one of the " + std::to_string(levels) +
                       " levels; using " + std::to_string(pref::kQualityFirstPersonDefault));
        index = pref::kQualityFirstPersonDefault;
    }
    // Every label is reset first, so the previous choice does not stay red beside the new one.
    for (std::size_t k = 0; k < txtLights.size(); ++k)
        if (eng::Graphic* g = need(txtLights[k], "txtLights " + std::to_string(k))) g->color = kOther;
    rs.qualityLevel = index;
    // A level the panel has no label for is applied but marks nothing.
    if (index < static_cast<int>(txtLights.size()))
        if (eng::Graphic* g = txtLights[static_cast<std::size_t>(index)].get()) g->color = kChosen;
    qualityIndex = index;
    world().prefs().setInt(pref::kQuality, index);
}

void Settings::sensCamera(float value) {
    world().prefs().setFloat(pref::kSens0, value);
    if (FirstPersonController* c = controller.get()) c->lookSensSet();
}
