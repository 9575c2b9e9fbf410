#include "game/settings/ComfortSett.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

namespace {

constexpr const char* kOn = "On";
constexpr const char* kOff = "Off";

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
    paint();
}

void ComfortSett::toggleReducedScares() {
    flip(world(), pref::kReducedScares, reducedScares(world()));
    paint();
}

void ComfortSett::paint() {
    if (eng::Text* t = need(subtitlesState, "subtitlesState")) t->text = subtitlesOn(world()) ? kOn : kOff;
    if (eng::Text* t = need(reducedScaresState, "reducedScaresState")) t->text = reducedScares(world()) ? kOn : kOff;
}
