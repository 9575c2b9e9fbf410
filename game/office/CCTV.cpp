/*
 * Runs a night in the office: the camera monitor, the Vorlan's walk through the rooms to a door,
 * and the hunger and thirst bars. Start() launches the feeding and hunger loops, applies the
 * night's table row, then begins the walk at once or after a delay. Positions 0 to roomCount() - 1
 * are rooms and roomCount() is a door, where a wait ends in death or, if the player is hidden, in
 * a retreat. The feeding buttons tie the two halves together by comparing vorlanPosition with
 * lastCamera.
 */
#include "game/office/CCTV.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/combat/DefensePelkoManag.h"
#include "game/kitchen/Pirozhok.h"
#include "game/office/CameraView.h"
#include "game/office/EnergyGG.h"
#include "game/office/RoomControls.h"
#include "game/office/deathScream.h"

using eng::show;

namespace {

void playOnce(eng::AudioSource* source, const std::shared_ptr<const eng::AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

// Without a night controller the power counts as on.
bool powerOut(const CCTV& cctv) {
    EnergyGG* energy = cctv.need(EnergyGG::instance, "EnergyGG");
    return energy && energy->no_energy;
}

void playRefusal(const CCTV& cctv) {
    if (EnergyGG* energy = cctv.need(EnergyGG::instance, "EnergyGG"))
        if (eng::AudioSource* err = cctv.need(energy->aud_error, "aud_error of EnergyGG")) err->Play();
}

// One row of the per-night table. A negative entry keeps the scene's value.
struct NightRow {
    // Overwrites day, so it sets how boldly he steps and is not the night number: night 5 has
    // level 4 and night 6 has level 5.
    int level;
    float vorlanTimeGo;
    float moveFrequency;
    float idleDoorX;  // < 0: scene value
    float idleDoorY;
    float speedGolod;
    bool zhazhFromGolod;
    float speedPower;  // < 0: scene value
};

constexpr NightRow kNights[] = {
    {1, 35.0f, 6.0f, 15.0f, 20.0f, 0.005f, true, 2.5f},
    {2, 30.0f, 5.0f, 15.0f, 18.0f, 0.006f, true, 2.0f},
    {3, 25.0f, 4.5f, 13.0f, 18.0f, 0.007f, true, 1.7f},
    {4, 10.0f, 3.5f, 10.0f, 18.0f, 0.007f, true, 1.5f},
    {4, 0.0f, 3.5f, 10.0f, 13.0f, 0.007f, true, 1.3f},
    {5, 0.0f, 3.0f, -1.0f, 6.0f, 0.01f, true, 0.95f},  // night 6 and every night after
};
constexpr NightRow kBonus = {4, 0.0f, 3.5f, -1.0f, 15.0f, 0.02f, false, -1.0f};

} // namespace

// ---------------------------------------------------------------- night set-up

void CCTV::Awake() { readNight(); }

int CCTV::storedNight() const {
    return customday ? world().prefs().getInt(pref::kCustom, pref::kCustomDefault)
                     : world().prefs().getInt(pref::kSave, pref::kSaveDefault);
}

// Leaves the real night number in day. It has to run before applyNightTable(), which puts the
// row's level there instead.
void CCTV::readNight() {
    day = storedNight();
    if (day > 1) show(tutorButton, false);
    if (txt_day) txt_day->text = std::to_string(day);
}

void CCTV::Start() {
    // Both loops wait before their first work, so golod() reads its speeds only after
    // applyNightTable() has set them below.
    StartCoroutine(chekPelko());
    StartCoroutine(golod());
    // Again: whoever set the night up after Awake (a test's rig) has the last word.
    readNight();

    // Has to come before the table is applied: night 5 plays telephoneSound[4], but the table then
    // turns day into 4, which would pick clip 3.
    if (day >= 1 && day <= 5) {
        auto i = static_cast<std::size_t>(day - 1);
        eng::AudioSource* phone = need(telehp_aud, "telehp_aud");
        if (phone && need(i < telephoneSound.size(), "telephoneSound for night " + std::to_string(day))) {
            phone->clip = telephoneSound[i];
            phone->Play();
        }
    }

    applyNightTable(day);

    if (!go) {
        StartCoroutine(vorlanGo());
    } else {
        VorlanPosition(vorlanStart);
        StartCoroutine(EnemyAI());
    }
}

void CCTV::applyNightTable(int night) {
    if (night < 1) {
        eng::Log::line("CCTV: night " + std::to_string(night) + " is not a night; playing night 1");
        night = 1;
    }
    // Nights 1 to 5 use row night - 1, and 6 or more all use row 5. The bonus row is taken
    // whatever the number.
    const NightRow& row = isBonus ? kBonus : kNights[night >= 6 ? 5 : night - 1];

    day = row.level;
    vorlanTimeGo = row.vorlanTimeGo;
    // Both ends are equal, so the step interval is fixed: 6 seconds on night 1.
    moveFrequency = {row.moveFrequency, row.moveFrequency};
    if (row.idleDoorX >= 0.0f) idleDoorFrequency.x = row.idleDoorX;
    idleDoorFrequency.y = row.idleDoorY;
    speedGolod = row.speedGolod;
    // On night 1 this is 0.005 / 1.5, about 0.0033 a second: a bar at 1.0 lasts 300 seconds for
    // thirst against 200 for hunger.
    if (row.zhazhFromGolod) speedZhazh = speedGolod / 1.5f;
    if (row.speedPower >= 0.0f) {
        if (EnergyGG* energy = need(EnergyGG::instance, "EnergyGG")) energy->speed_power = row.speedPower;
    }
}

// ---------------------------------------------------------------- monitor

void CCTV::Open() {
    if (allowInteractions) StartCoroutine(OpenCCTV());
}

eng::Routine CCTV::OpenCCTV() {
    // Tested before allowInteractions is cleared, so a refused opening does not lock the monitor.
    if (powerOut(*this)) {
        playRefusal(*this);
        co_return;
    }
    // Stays off for the 1.2 seconds of the opening, so Open() and Close() do nothing until the
    // views have been swapped.
    allowInteractions = false;
    tv_bool = true;
    playOnce(audioSource, openClip);
    co_await eng::Wait(0.7);

    show(noiseObject, true);
    co_await eng::Wait(0.5);

    show(roomCanvas, false);
    show(gameCanvas, true);
    show(noiseObject, false);
    if (roomCamera) roomCamera->setEnabled(false);
    setButtonLit(lastCamera);
    ChangeCameraTo(lastCamera);
    if (audListener) audListener->setEnabled(false);
    // ChangeCameraTo() has already made this call, but before the office listener was switched
    // off.
    audchekAll();
    allowInteractions = true;
}

void CCTV::Close() {
    if (!allowInteractions) return;
    offCameras();
    if (audListener) audListener->setEnabled(true);
    audchekAll();
    tv_bool = false;
    show(roomCanvas, true);
    if (roomCamera) roomCamera->setEnabled(true);
    show(gameCanvas, false);
    playOnce(audioSource, closeClip);
}

void CCTV::closeMonitor() {
    if (!tv_bool) return;
    Close();
    if (RoomControls* controls = need(RoomControls::instance, "RoomControls")) controls->OnCloseTVClick();
}

void CCTV::ToggleCamera(int index) {
    if (index == lastCamera) return;
    if (index < 0 || index >= roomCount()) {
        eng::Log::line("CCTV: no camera room " + std::to_string(index));
        return;
    }
    StartCoroutine(CrossCamera(index));
}

eng::Routine CCTV::CrossCamera(int index) {
    allowInteractions = false;
    show(noiseObject, true);
    playOnce(audioSource, toggleClip);
    setButtonLit(index);
    co_await eng::Wait(0.15);

    show(noiseObject, false);
    ChangeCameraTo(index);
    allowInteractions = true;
}

void CCTV::ChangeCameraTo(int index) {
    if (index < 0 || index >= roomCount()) {
        eng::Log::line("CCTV: no camera room " + std::to_string(index));
        return;
    }
    offCameras();
    for (auto& room : cameras)
        if (room) room->ChangeVorlanPose();
    CameraView* shown = cameras[static_cast<std::size_t>(index)];
    if (shown && shown->camera) shown->camera->setEnabled(true);
    audchekAll();
    // Outlives the closing of the monitor: OpenCCTV() returns to this room, and chekPelko()
    // compares it with the Vorlan's.
    lastCamera = index;
}

void CCTV::offCameras() {
    for (auto& room : cameras)
        if (room && room->camera) room->camera->setEnabled(false);
}

// Turns the last room's camera on again after offCameras(), leaving poses, buttons and lastCamera
// as they are.
void CCTV::trueCamera() {
    if (lastCamera < 0 || lastCamera >= roomCount()) return;
    CameraView* room = cameras[static_cast<std::size_t>(lastCamera)];
    if (room && room->camera) room->camera->setEnabled(true);
}

void CCTV::setButtonLit(int index) {
    for (auto& b : buttons)
        if (b) b->SetBool(kCam, false);
    eng::Animator* lit = index >= 0 && index < static_cast<int>(buttons.size())
                             ? buttons[static_cast<std::size_t>(index)].get()
                             : nullptr;
    if (need(lit, "buttons " + std::to_string(index))) lit->SetBool(kCam, true);
}

void CCTV::audchekAll() {
    for (auto& room : cameras)
        if (room) room->audchek();
}

// ---------------------------------------------------------------- the Vorlan

void CCTV::AllowAIMovement(bool value) {
    allowAIMovement = value;
    StopAllCoroutines();
    VorlanFalse();
}

// Below 0 becomes room 0, and above the door becomes a random room. With 6 rooms, -2 gives room 0,
// 6 gives a door and 7 gives a draw from Range(0, 6).
void CCTV::VorlanPosition(int value) {
    const int n = roomCount();
    if (!need(n > 0, "cameras")) return;
    if (value < 0) value = 0;
    else if (value > n) value = eng::Random::Range(0, n);
    vorlanPosition = value;

    for (auto& room : cameras)
        if (room) room->VorlanVisible(false);

    if (value == n) {
        vorlanDoorIndex = eng::Random::Range(0, 2);
        VorlanFalse();
        if (need(vorlanDoorIndex < static_cast<int>(vorlanAtDoors.size()),
                 "vorlanAtDoors " + std::to_string(vorlanDoorIndex)))
            show(vorlanAtDoors[static_cast<std::size_t>(vorlanDoorIndex)], true);
    } else if (CameraView* room = cameras[static_cast<std::size_t>(value)]) {
        room->VorlanVisible(true);
    }
}

void CCTV::VorlanFalse() {
    for (auto& figure : vorlanAtDoors) show(figure, false);
}

void CCTV::MoveVorlanRandomly() {
    // EnemyAI() keeps ticking while he stands at the door; this stops it from moving him or
    // starting a second VorlanWaiting().
    if (otrav || vorlanWaiting) return;
    // Drawn on every step, also when a fall-back is pending, so the draws stay in step.
    const int a = eng::Random::Range(-2, day + 3);
    if (vorlanFalse) {
        // The retreat may be cut short by the clamp: from room 3, r = 4 gives -1, which
        // VorlanPosition() turns into 0.
        const int r = eng::Random::Range(0, 5);
        VorlanPosition(vorlanPosition - r);
        vorlanFalse = false;
    } else if (a < 0) {
        VorlanPosition(vorlanPosition - 1);
    } else if (a > 0) {
        // A higher level widens only the forward side of the draw: Range(-2, 4) at level 1,
        // Range(-2, 8) at level 5. A draw of 0 leaves him where he is.
        VorlanPosition(vorlanPosition + 1);
    }
    if (vorlanPosition == roomCount()) StartCoroutine(VorlanWaiting());
}

void CCTV::deathGG() {
    // Ends the walk, the door wait and the hunger loop first, so none of them goes on behind the
    // death scene.
    AllowAIMovement(false);
    if (deathScream* d = need(deathScream::instance, "deathScream")) d->death();
}

// Leaving cover during a hunt kills at once; chekHunt() applies the same rule without a change of
// cover.
void CCTV::changeHideGG(bool hide) {
    isHideGG = hide;
    if (isHunt && !hide) deathGG();
}

void CCTV::chekHunt() {
    if (isHunt && !isHideGG) deathGG();
}

eng::Routine CCTV::vorlanGo() {
    co_await eng::Wait(vorlanTimeGo);
    go = true;
    VorlanPosition(0);
    StartCoroutine(EnemyAI());
}

eng::Routine CCTV::EnemyAI() {
    // The flag is read only before each wait, so clearing it alone would still let one more step
    // through; AllowAIMovement() also stops the coroutine.
    while (allowAIMovement) {
        co_await eng::Wait(eng::Random::Range(moveFrequency.x, moveFrequency.y));
        MoveVorlanRandomly();
    }
}

eng::Routine CCTV::VorlanWaiting() {
    vorlanWaiting = true;
    co_await eng::Wait(eng::Random::Range(idleDoorFrequency.x, idleDoorFrequency.y));

    // Cover is read only when the wait ends, so hiding at the last moment still counts.
    if (!isHideGG) {
        // An office kill: the death scene must use the office screamers.
        if (DefensePelkoManag::instance && DefensePelkoManag::instance->scream2)
            DefensePelkoManag::instance->scream2 = false;
        deathGG();
        co_return;
    }
    StartCoroutine(VorlanGoingRoom());
}

eng::Routine CCTV::VorlanGoingRoom() {
    VorlanFalse();
    co_await eng::Wait(1.0);

    // Makes the next MoveVorlanRandomly() a retreat instead of a normal step.
    vorlanFalse = true;
    vexoKick = false;
    pelkoKick = false;
    // Cleared directly, because changeHideGG(false) would kill the player if a hunt were on.
    isHideGG = false;
    vorlanWaiting = false;
    VorlanFalse();
    // Written straight, not placed: he stays unseen until his next step falls back.
    vorlanPosition = eng::Random::Range(3, 6);
}

// ---------------------------------------------------------------- hunger and thirst

eng::Routine CCTV::golod() {
    while (true) {
        co_await eng::Wait(1.0);
        eng::Image* hunger = need(golod_bar, "golod_bar");
        eng::Image* thirst = need(zhazh_bar, "zhazh_bar");
        // Without both bars the loop ends for good, so neither need is tracked.
        if (!hunger || !thirst) co_return;

        hunger->setFillAmount(hunger->fillAmount() - speedGolod);
        thirst->setFillAmount(thirst->fillAmount() - speedZhazh);
        const bool starved = hunger->fillAmount() <= 0.0f || thirst->fillAmount() <= 0.0f;
        if (starved) deathGG();

        if (eng::GameObject* offer = need(rewardButtonG, "rewardButtonG"))
            offer->SetActive(hunger->fillAmount() <= kOfferBelow);
        if (eng::GameObject* offer = need(rewardButtonW, "rewardButtonW"))
            offer->SetActive(thirst->fillAmount() <= kOfferBelow);
        // Comes after the offers so that they match the final bar levels.
        if (starved) co_return;
    }
}

eng::Routine CCTV::chekPelko() {
    while (true) {
        co_await eng::Wait(kFeedCheckSeconds);
        // The first room never offers feeding: he has only just come in.
        const bool watched = vorlanPosition == lastCamera && lastCamera != 0;
        // Stays null unless he is in the last room viewed, which switches both feeding buttons
        // off. At a door his position is roomCount(), a value ChangeCameraTo() never stores in
        // lastCamera.
        const Pirozhok* kitchen = watched ? need(Pirozhok::instance, "Pirozhok") : nullptr;
        if (eng::GameObject* b = need(butonZhazh, "butonZhazh")) b->SetActive(kitchen && kitchen->chai_count > 0);
        if (eng::GameObject* b = need(butonEat, "butonEat")) b->SetActive(kitchen && kitchen->pirogi_count > 0);
    }
}
