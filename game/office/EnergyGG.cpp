#include "game/office/EnergyGG.h"

#include <string>

#include "engine/ads/AdService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tunables.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/SceneIds.h"
#include "game/office/CCTV.h"
#include "game/office/RoomControls.h"
#include "game/office/SaveManager.h"
#include "game/office/deathScream.h"
#include "game/office/sound_Stop.h"

using eng::show;

namespace {

constexpr int kWinHour = 6;
constexpr float kWinToNextScene = 10.0f;
constexpr float kPowerOutGrace = 5.0f;
// The ending follows the win of the fifth story night, which leaves "save" at 6.
constexpr int kSaveAfterLastStoryNight = 6;

} // namespace

void EnergyGG::Awake() {
    // The headless runner's `hour` line sets the clock by this name, in every office alike.
    eng::Tunables::in(world()).add("office.secondsPerHour", this, [this](float s) { speed_am = s; });
}

void EnergyGG::OnDestroy() { eng::Tunables::in(world()).remove(this); }

void EnergyGG::Update() {
    float dt = eng::Time::deltaTime();
    clockStep(dt);
    powerStep(dt);
}

void EnergyGG::clockStep(float dt) {
    timer_am += dt;
    if (!(timer_am > speed_am)) return;
    if (am == 12) {
        am = 1;
        txtupdate();
    } else {
        am += 1;
        txtupdate();
        if (am == kWinHour) gameWin();
        if (am >= 2 && am <= 4) world().ads().show(eng::AdKind::Interstitial);
    }
    timer_am = 0.0f;
}

void EnergyGG::powerStep(float dt) {
    timer_power += dt;
    int divisor = usage;
    if (divisor < 1) {
        // Only a fault elsewhere gets here; a zero or negative divisor would stop the drain
        // or drain a unit a frame.
        eng::Log::line("EnergyGG: usage " + std::to_string(usage) + " below 1, draining as at 1");
        usage = 1;
        divisor = 1;
    }
    if (power >= 0 && !no_energy && timer_power > speed_power / static_cast<float>(divisor)) {
        power -= 1;
        txtupdate();
        if (power == 0) {
            show(energyButton, false);
            StartCoroutine(gvOver());
            no_energy = true;
        }
        timer_power = 0.0f;
    }
    if (no_energy) {
        for (auto& v : Vorls) show(v, false);
    }
}

void EnergyGG::txtupdate() {
    if (eng::Text* t = text_am) t->text = std::to_string(am);
    if (eng::Text* t = text_power) t->text = std::to_string(power);
}

void EnergyGG::gameWin() {
    // The clock runs on through the win screen and strikes 6 again every twelve hours; a fast
    // clock must not win the same night twice.
    if (winGame) return;
    // A night lost stays lost: 6 AM during the death sequence wins nothing.
    if (deathScream* d = need(deathScream::instance, "deathScream"); d && d->dying()) return;
    gameWinner = true;
    // Without the monitor the win counts as a story night.
    CCTV* cctv = need(tv_controller, "tv_controller");
    if (!cctv || !cctv->customday) {
        if (SaveManager* save = need(SaveManager::instance, "SaveManager")) save->nextLvl();
    }
    winGame = true;
    show(win_UI, true);
    if (sound_Stop* s = need(sound_Stop::instance, "sound_Stop")) s->SoundStop();
    StartCoroutine(LoadMenu());
}

void EnergyGG::gameOver() { StartCoroutine(gvOver()); }

void EnergyGG::noEnergy() {
    RoomControls* rc = need(doorScript, "doorScript");
    if (!rc) return;
    if (rc->doorLeftOpen) rc->OnLeftDoorClick();
    if (rc->doorRightOpen) rc->OnRightDoorClick();
    if (rc->lightLeftOpen) rc->OnLeftLightClick();
    if (rc->lightRightOpen) rc->OnRightLightClick();
}

void EnergyGG::trueEnergy() {
    show(room, true);
    show(room_death, false);
    no_energy = false;
}

void EnergyGG::romUpdate() {
    int index = 3 - rom;
    if (index < 0 || index >= static_cast<int>(rom_bottle.size())) {
        // The row is empty: refuse rather than reach before its start.
        if (eng::AudioSource* err = aud_error) err->Play();
        return;
    }
    rom += 1;
    show(rom_bottle[static_cast<std::size_t>(index)], false);
}

eng::Routine EnergyGG::LoadMenu() {
    int saved = world().prefs().getInt(pref::kSave, pref::kSaveDefault);
    show(game, false);
    show(totalCanvas, false);
    co_await eng::Wait(kWinToNextScene);
    world().loadScene(saved == kSaveAfterLastStoryNight ? scene::kEnding.index : scene::kMenu.index);
}

eng::Routine EnergyGG::gvOver() {
    if (no_energy) co_return;
    show(telephone, false);
    if (CCTV* cctv = need(tv_controller, "tv_controller")) cctv->closeMonitor();
    show(room, false);
    show(room_death, true);
    noEnergy();
    co_await eng::Wait(kPowerOutGrace);
    RoomControls* rc = need(doorScript, "doorScript");
    bool leftLit = rc && rc->lightLeftOpen;
    if (no_energy && !leftLit) {
        if (deathScream* d = need(deathScream::instance, "deathScream")) d->death();
    }
}
