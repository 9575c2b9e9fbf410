/*
 * Runs three kitchen chains as coroutines: moulding and baking pies, boiling tea and drinking an
 * energy can. Each start method sets its stage and dontChange, a coroutine plays the timed
 * cut-scene, and settleBusy works out at the end whether another chain still holds the kitchen.
 * BakeAdd and cHAIAdd loop from Start on and fill their bars while bake or chai is set; the give
 * methods then move the result into stock, which korm and chaiKorm spend on the need bars.
 */
#include "game/kitchen/Pirozhok.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PrefKeys.h"
#include "game/kitchen/podnosInstance.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"

using eng::show;

namespace {

void say(eng::Text* label, int value) {
    if (label) label->text = std::to_string(value);
}

void enable(eng::Camera* camera, bool on) {
    if (camera) camera->setEnabled(on);
}

// The need bars live on the security desk; these two are the kitchen's only way to them.
eng::Image* hungerBar() { return CCTV::instance ? CCTV::instance->golod_bar.get() : nullptr; }
eng::Image* thirstBar() { return CCTV::instance ? CCTV::instance->zhazh_bar.get() : nullptr; }

constexpr float kFeedStep = 0.2f;
// Pies (waits in seconds, in double: a single-precision 0.1 s would outlast six 60 Hz frames)
constexpr double kLepkaLeadIn = 1.0;
constexpr double kPirogTick = 0.1;
// Five steps of 0.2 fill the bar, so a pie takes about half a second at the 0.1 s tick.
constexpr float kPirogStep = 0.2f;
constexpr double kToTray = 1.0;
constexpr double kToOven = 2.0;
constexpr double kOvenSettle = 2.0;
constexpr double kLoopTick = 0.01;
// 1 / 0.004 makes about 250 steps of the baking loop.
constexpr float kBakeStep = 0.004f;
// Tea
constexpr double kKettleLeadIn = 1.0;
constexpr double kKettleAway = 3.5;
constexpr double kKettleBack = 1.0;
// About 1000 steps to fill, four times as many as baking at the same loop tick.
constexpr float kChaiStep = 0.001f;
// The energy drink
constexpr double kEnergyLeadIn = 1.0;
// Each tick adds one unit of power: 40 to 100 takes 60 ticks, about 7.8 s.
constexpr double kEnergyTick = 0.13;
constexpr int kFullPower = 100;
constexpr double kClosingShot = 1.0;
constexpr double kClosingSettle = 0.5;

} // namespace

void Pirozhok::Start() {
    say(txt_count_can, can_count);
    StartCoroutine(BakeAdd());
    StartCoroutine(cHAIAdd());
}

// Adds one step to a bar and tells whether it is now full. A full bar answers true on later calls
// as well, so callers must reset it or clear their running flag when they see true. A missing bar
// does not count as full.
bool Pirozhok::fills(const eng::Ref<eng::Image>& bar, std::string_view what, float step) const {
    eng::Image* b = need(bar, what);
    if (!b) return false;
    // The fill is clamped, so the step that reaches the end lands on exactly 1.
    b->setFillAmount(b->fillAmount() + step);
    return b->fillAmount() == 1.0f;
}

void Pirozhok::refuse() {
    if (eng::AudioSource* err = need(aud_error, "aud_error")) err->Play();
}

void Pirozhok::settleBusy() {
    // Recomputed rather than cleared, because chains can overlap: if the kettle's scene ends while
    // the pies are still settling, dontChange stays true.
    dontChange = pieStage_ == PieStage::Moulding || pieStage_ == PieStage::Loading || pieSettling_ || kettleBusy_ ||
                 energyStage_ != EnergyStage::Idle;
}

// ---- pies

void Pirozhok::startLepka() {
    // One batch at a time, and never on top of another chain's cut-scene: a second batch
    // would mould past the twelve or throw the first one out of the oven.
    if (pieStage_ != PieStage::Idle || dontChange) {
        refuse();
        return;
    }
    pieStage_ = PieStage::Moulding;
    dontChange = true;
    if (eng::Image* b = need(pirogBar, "pirogBar")) b->setFillAmount(0.0f);
    if (eng::Image* b = need(bakeBar, "bakeBar")) b->setFillAmount(0.0f);
    bakeCount = 0;
    say(txt_count, bakeCount);
    show(need(ktLepka, "ktLepka"), true);
    enable(need(cameraGG, "cameraGG"), false);
    lepka = true;
    StartCoroutine(lepkaStart());
}

void Pirozhok::stopped() {
    // Only moulding can be stopped, so a further press does not start another stopLepka once the
    // stage is Loading.
    if (pieStage_ != PieStage::Moulding) return;
    StartCoroutine(stopLepka());
}

eng::Routine Pirozhok::lepkaStart() {
    co_await eng::Wait(kLepkaLeadIn);
    StartCoroutine(pirogAdd());
}

eng::Routine Pirozhok::pirogAdd() {
    // Ends the chain of ticks after stopLepka clears lepka. Each tick handles one wait and starts
    // the next, so this test runs once per tick.
    if (!lepka) co_return;
    co_await eng::Wait(kPirogTick);
    if (fills(pirogBar, "pirogBar", kPirogStep)) {
        if (bakeCount < kBatchSize) {
            const auto index = static_cast<std::size_t>(bakeCount);
            if (need(index < pirog.size(), "pirog entry")) show(pirog[index], true);
            bakeCount += 1;
        }
        say(txt_count, bakeCount);
        pirogBar->setFillAmount(0.0f);
        // A tick that was already waiting when the player stopped can still finish the last pie;
        // the stage test keeps it from running stopLepka a second time.
        if (bakeCount == kBatchSize && pieStage_ == PieStage::Moulding) StartCoroutine(stopLepka());
    }
    StartCoroutine(pirogAdd());
}

eng::Routine Pirozhok::stopLepka() {
    pieStage_ = PieStage::Loading;
    show(txt_baked, true);
    show(txt_baked_finish, false);
    lepka = false;
    show(lepkaUI, false);
    show(need(ktBake, "ktBake"), true);
    co_await eng::Wait(kToTray);
    if (podnosInstance* tray = need(podnosInstance::instance, "podnosInstance")) tray->PirogUpdate();
    co_await eng::Wait(kToOven);
    pieStage_ = PieStage::Baking;
    // settleBusy does not count Baking as busy, so pieSettling_ keeps dontChange set for the last
    // two seconds of this chain.
    pieSettling_ = true;
    bake = true;
    enable(cameraGG, true);
    show(bakeUI, true);
    co_await eng::Wait(kOvenSettle);
    pieSettling_ = false;
    settleBusy();
}

eng::Routine Pirozhok::BakeAdd() {
    for (;;) {
        // The && keeps the bar still while nothing bakes, and clearing bake makes the finish below
        // run once per batch.
        if (bake && fills(bakeBar, "bakeBar", kBakeStep)) {
            bake = false;
            pieStage_ = PieStage::Ready;
            show(txt_baked, false);
            show(txt_baked_finish, true);
            show(dropButton, true);
            show(bakeLight, false);
        }
        co_await eng::Wait(kLoopTick);
    }
}

void Pirozhok::givePirogi() {
    // Only a baked batch goes out, and its button goes with it, so a batch pays once.
    if (pieStage_ != PieStage::Ready) return;
    show(dropButton, false);
    pieStage_ = PieStage::Idle;
    pirogi_count += bakeCount;
    const int earned = kMoneyPerPie * bakeCount;
    money += earned;
    say(money_txt, money);
    eng::PrefStore& prefs = world().prefs();
    // The earnings are added to the balance in the store; the money field is not written over it.
    prefs.setInt(pref::kMoney, prefs.getInt(pref::kMoney, 0) + earned);
    say(txt_total_count, pirogi_count);
    // Cleared only after stock and earnings have used it.
    bakeCount = 0;
    for (auto& p : pirog) show(p, false);
}

void Pirozhok::korm() {
    if (pirogi_count <= 0) return;
    if (eng::AudioSource* a = need(aud_eat, "aud_eat")) a->Play();
    pirogi_count -= 1;
    say(txt_total_count, pirogi_count);
    if (eng::Image* bar = need(hungerBar(), "CCTV.golod_bar")) bar->setFillAmount(bar->fillAmount() + kFeedStep);
}

void Pirozhok::txtUpdate() {
    say(txt_total_count, pirogi_count);
    say(txt_count_can, can_count);
    say(txt_count_ch, chai_count);
}

// ---- tea

void Pirozhok::startChainik() {
    kettleBusy_ = true;
    kettleStage_ = KettleStage::PuttingOn;
    dontChange = true;
    enable(need(cameraGG, "cameraGG"), false);
    StartCoroutine(chaiStart());
}

eng::Routine Pirozhok::chaiStart() {
    show(need(ktChainik, "ktChainik"), true);
    co_await eng::Wait(kKettleLeadIn);
    show(chainik, false);
    co_await eng::Wait(kKettleAway);
    show(chainik, true);
    show(chainikUI, true);
    chai = true;
    // Boiling begins a second before the scene ends, so kettleBusy_, not the stage, tells
    // settleBusy that the kettle still holds the kitchen.
    kettleStage_ = KettleStage::Boiling;
    co_await eng::Wait(kKettleBack);
    show(ktChainik, false);
    show(cameraChai, false);
    show(uiGG, true);
    enable(cameraGG, true);
    kettleBusy_ = false;
    settleBusy();
}

eng::Routine Pirozhok::cHAIAdd() {
    for (;;) {
        // Same pattern as BakeAdd: chai gates the bar, which giveChai empties for the next boil.
        if (chai && fills(chainikBar, "chainikBar", kChaiStep)) {
            chai = false;
            kettleStage_ = KettleStage::Ready;
            show(txt_ch, false);
            show(txt_ch_finish, true);
            show(dropButtonChai, true);
            show(parObj, true);
        }
        co_await eng::Wait(kLoopTick);
    }
}

void Pirozhok::giveChai() {
    // The kettle pours once: its button goes in the same tap.
    if (kettleStage_ != KettleStage::Ready) return;
    show(dropButtonChai, false);
    kettleStage_ = KettleStage::Cold;
    chai_count += kCupsPerBoil;
    if (eng::Image* bar = need(chainikBar, "chainikBar")) bar->setFillAmount(0.0f);
    show(txt_ch_finish, false);
    show(txt_ch, true);
    say(txt_count_ch, chai_count);
}

void Pirozhok::chaiKorm() {
    if (chai_count <= 0) return;
    if (eng::AudioSource* a = need(aud_drink, "aud_drink")) a->Play();
    chai_count -= 1;
    txtUpdate();
    if (eng::Image* bar = need(thirstBar(), "CCTV.zhazh_bar")) bar->setFillAmount(bar->fillAmount() + kFeedStep);
}

// ---- the energy drink

void Pirozhok::startEnergy() {
    // A drink already under way is not doubled by a second can.
    if (can_count <= 0 || energyStage_ != EnergyStage::Idle) {
        refuse();
        return;
    }
    energyStage_ = EnergyStage::Drinking;
    dontChange = true;
    can_count -= 1;
    say(txt_count_can, can_count);
    energy = true;
    show(buttonEnergy, false);
    enable(need(cameraGG, "cameraGG"), false);
    show(uiGG, false);
    if (EnergyGG* e = need(EnergyGG::instance, "EnergyGG")) e->trueEnergy();
    StartCoroutine(energyStrt());
}

eng::Routine Pirozhok::energyStrt() {
    co_await eng::Wait(kEnergyLeadIn);
    StartCoroutine(energyAdd());
}

eng::Routine Pirozhok::energyAdd() {
    co_await eng::Wait(kEnergyTick);
    // Tested after the wait, so a tick pending when the drink is stopped adds no power.
    if (!energy) co_return;
    EnergyGG* e = need(EnergyGG::instance, "EnergyGG");
    if (!e) co_return;
    // Power already above 100 is not lowered: 110 stays 110 and the first tick ends the drink.
    if (e->power < kFullPower) e->power += 1;
    // A drain that lands on the last unit while drinking starts a new power-out; the drink
    // ends it again rather than let it kill while the power climbs.
    if (e->no_energy) e->trueEnergy();
    e->txtupdate();
    if (e->power >= kFullPower) {
        stopEnergy();
    } else {
        StartCoroutine(energyAdd());
    }
}

void Pirozhok::stopEnergy() {
    // energyAdd calls this too, at full power; once the stage is Closing a further call does
    // nothing, so the closing shot is not restarted.
    if (energyStage_ != EnergyStage::Drinking) return;
    StartCoroutine(energyStop());
    show(buttonStopEnergy, false);
}

eng::Routine Pirozhok::energyStop() {
    energyStage_ = EnergyStage::Closing;
    energy = false;
    show(ktEnergy, false);
    show(cameraEnergy, false);
    show(camerastopEnergy, true);
    co_await eng::Wait(kClosingShot);
    show(camerastopEnergy, false);
    enable(cameraGG, true);
    show(uiGG, true);
    show(buttonEnergy, true);
    co_await eng::Wait(kClosingSettle);
    // Idle must come before settleBusy, which would otherwise still see a busy stage and leave
    // dontChange true.
    energyStage_ = EnergyStage::Idle;
    settleBusy();
}
