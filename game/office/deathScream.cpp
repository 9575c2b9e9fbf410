#include "game/office/deathScream.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/sound_Stop.h"

deathScream* deathScream::instance = nullptr;

namespace {

void show(eng::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

constexpr float kScreamerSeconds = 3.0f;
constexpr float kDeathScreenSeconds = 10.0f;
constexpr int kMenuScene = 0;

} // namespace

void deathScream::Awake() { instance = this; }

void deathScream::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void deathScream::death() {
    if (EnergyGG* energy = EnergyGG::instance; energy && energy->winGame) return;
    if (dying_) return;
    dying_ = true;
    StartCoroutine(deathGG());
    eng::PrefStore& prefs = world().prefs();
    prefs.setInt("deathCount", prefs.getInt("deathCount", 0) + 1);
}

eng::Routine deathScream::deathGG() {
    CCTV* cctv = tv_controller;
    if (cctv && cctv->tv_bool) {
        cctv->Close();
        if (RoomControls* rc = RoomControls::instance) rc->OnCloseTVClick();
    }
    show(telephone, false);
    show(roomCanvas, false);
    show(totalCanvas, false);
    for (auto& c : cameras_Room) show(c, false);

    if (screamers.empty()) {
        eng::Log::line("deathScream: no screamers to show");
    } else {
        int r = eng::Random::Range(0, static_cast<int>(screamers.size()));
        x = r;
        auto i = static_cast<std::size_t>(r);
        DefensePelkoManag* defence = DefensePelkoManag::instance;
        if (defence && defence->scream2) {
            if (i < screamersStreet.size()) {
                show(screamersStreet[i], true);
            } else {
                eng::Log::line("deathScream: screamersStreet is shorter than screamers; showing an office screamer");
                show(screamers[i], true);
            }
        } else {
            show(screamers[i], true);
        }
    }
    co_await eng::Wait(kScreamerSeconds);

    show(death_UI, true);
    if (sound_Stop* s = sound_Stop::instance) s->SoundStop();
    co_await eng::Wait(kDeathScreenSeconds);

    world().loadScene(kMenuScene);
}
