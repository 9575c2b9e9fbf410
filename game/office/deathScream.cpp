/*
 * Plays out a lost night. death refuses if the night is already won or lost, otherwise starts the
 * sequence and raises the stored death count. The sequence lowers the monitor, hides the office's
 * canvases and cameras, shows one random screamer, then the death screen, and finally loads the
 * menu.
 */
#include "game/office/deathScream.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/Counters.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/sound_Stop.h"

using eng::show;

namespace {

constexpr float kScreamerSeconds = 3.0f;
constexpr float kDeathScreenSeconds = 10.0f;

} // namespace

void deathScream::death() {
    // A won night refuses deaths, and a night is lost only once.
    if (EnergyGG* energy = need(EnergyGG::instance, "EnergyGG"); energy && energy->winGame) return;
    if (dying_) return;
    // Raised before the sequence starts, so further calls are refused from here on.
    dying_ = true;
    StartCoroutine(deathGG());
    eng::PrefStore& prefs = world().prefs();
    // Counted as the sequence begins, not after its 3 + 10 = 13 seconds.
    prefs.setInt(pref::kDeathCount, counter::saturatingAdd(prefs.getInt(pref::kDeathCount, pref::kDeathCountDefault)));
}

eng::Routine deathScream::deathGG() {
    if (CCTV* cctv = need(tv_controller, "tv_controller")) cctv->closeMonitor();
    show(telephone, false);
    show(roomCanvas, false);
    show(totalCanvas, false);
    for (auto& c : cameras_Room) show(c, false);

    if (need(!screamers.empty(), "screamers")) {
        // One roll serves both lists: in the street, a roll of 2 with only two street entries
        // falls back to screamers[2].
        int r = eng::Random::Range(0, static_cast<int>(screamers.size()));
        x = r;
        auto i = static_cast<std::size_t>(r);
        DefensePelkoManag* defence = DefensePelkoManag::instance;
        // Out in the defence mode the street screamers show; the office one stands in for a missing one.
        bool street = defence && defence->scream2 &&
                      need(i < screamersStreet.size(), "screamersStreet " + std::to_string(i));
        show(street ? screamersStreet[i] : screamers[i], true);
    }
    co_await eng::Wait(kScreamerSeconds);

    show(death_UI, true);
    if (sound_Stop* s = need(sound_Stop::instance, "sound_Stop")) s->SoundStop();
    co_await eng::Wait(kDeathScreenSeconds);

    world().loadScene(scene::kMenu.index);
}
