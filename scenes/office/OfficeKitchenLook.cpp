#include "scenes/office/OfficeKitchenLook.h"

using eng::show;

namespace scenes::office {

void KitchenLook::openKitchen() { show(need(panel, "panel"), true); }

void KitchenLook::closeKitchen() { show(panel, false); }

void KitchenLook::LateUpdate() {
    Pirozhok* k = need(kitchen, "kitchen");
    if (!k) return;
    // Turned away, or the office controls gone (monitor up, a drink): the panel goes too.
    if (eng::GameObject* h = hatch; h && !h->activeInHierarchy()) closeKitchen();
    piesNow(*k);
    kettleNow(*k);
    energyNow(*k);
}

void KitchenLook::piesNow(Pirozhok& k) {
    using Stage = Pirozhok::PieStage;
    const Stage now = k.pieStage();
    if (now == pies_) return;
    pies_ = now;
    switch (now) {
    case Stage::Moulding:
        closeKitchen();
        show(makePies, false);
        show(k.lepkaUI, true);
        // The office view is gone while the cut-scene plays; so are its controls.
        show(k.uiGG, false);
        break;
    case Stage::Loading:
        show(k.ktLepka, false);
        break;
    case Stage::Baking:
        show(k.ktBake, false);
        show(k.bakeLight, true);
        show(k.uiGG, true);
        break;
    case Stage::Ready:
        break;
    case Stage::Idle:
        // The batch has gone into the stock: the tray empties with it.
        if (podnosInstance* t = tray) t->PirogUpdate();
        show(k.bakeUI, false);
        show(makePies, true);
        break;
    }
}

void KitchenLook::kettleNow(Pirozhok& k) {
    using Stage = Pirozhok::KettleStage;
    const Stage now = k.kettleStage();
    if (now == kettle_) return;
    kettle_ = now;
    switch (now) {
    case Stage::PuttingOn:
        closeKitchen();
        show(kettleButton, false);
        show(k.cameraChai, true);
        show(k.uiGG, false);
        break;
    case Stage::Boiling:
    case Stage::Ready:
        break;
    case Stage::Cold:
        show(k.chainikUI, false);
        show(k.parObj, false);
        show(kettleButton, true);
        break;
    }
}

void KitchenLook::energyNow(Pirozhok& k) {
    using Stage = Pirozhok::EnergyStage;
    const Stage now = k.energyStage();
    if (now == energy_) return;
    energy_ = now;
    if (now != Stage::Drinking) return;
    closeKitchen();
    show(k.ktEnergy, true);
    show(k.cameraEnergy, true);
    show(k.buttonStopEnergy, true);
}

} // namespace scenes::office
