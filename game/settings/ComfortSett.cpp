/*
 * Keeps two on/off choices in the preference store and shows them as labels. A toggle reads the
 * stored value, writes its opposite and repaints; no copy is held in the component, so the store
 * is the one source for labels and queries alike.
 */
#include "game/settings/ComfortSett.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/localization/LabelKey.h"

namespace {

// Keys of the language tables: the state follows a later switch of language too.
constexpr const char* kOn = "settings.on";
constexpr const char* kOff = "settings.off";

// Takes the current state, not the wanted one: now true stores 0, now false stores 1.
void flip(eng::World& world, std::string_view key, bool now) { world.prefs().setInt(key, now ? 0 : 1); }

} // namespace

bool ComfortSett::subtitlesOn(eng::World& world) {
    return world.prefs().getInt(pref::kSubtitles, pref::kSubtitlesDefault) != 0;
}

bool ComfortSett::reducedScares(eng::World& world) {
    return world.prefs().getInt(pref::kReducedScares, pref::kReducedScaresDefault) != 0;
}

void ComfortSett::Start() { paint(); }

void ComfortSett::toggleSubtitles() {
    flip(world(), pref::kSubtitles, subtitlesOn(world()));
    // Must follow the write, since paint reads the state back from the store.
    paint();
}

void ComfortSett::toggleReducedScares() {
    flip(world(), pref::kReducedScares, reducedScares(world()));
    paint();
}

void ComfortSett::paint() {
    if (eng::Text* t = need(subtitlesState, "subtitlesState")) localization::say(t, subtitlesOn(world()) ? kOn : kOff);
    if (eng::Text* t = need(reducedScaresState, "reducedScaresState"))
        localization::say(t, reducedScares(world()) ? kOn : kOff);
}
