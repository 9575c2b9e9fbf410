#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/kitchen/Pirozhok.h"
#include "game/kitchen/podnosInstance.h"

namespace scenes::office {

// What the kitchen leaves to its scene: the panels, cut-scene pieces and controls that follow
// each chain as it moves on, so the player always sees what the kitchen is doing and can
// only reach the controls that would do something.
class KitchenLook : public eng::Behaviour<KitchenLook> {
public:
    eng::Ref<Pirozhok> kitchen;
    eng::Ref<podnosInstance> tray;
    eng::Ref<eng::GameObject> panel;  // the kitchen panel the back-wall hatch opens
    eng::Ref<eng::GameObject> hatch;
    eng::Ref<eng::GameObject> makePies;
    eng::Ref<eng::GameObject> kettleButton;

    void openKitchen();
    void closeKitchen();

    void LateUpdate() override;

private:
    void piesNow(Pirozhok& k);
    void kettleNow(Pirozhok& k);
    void energyNow(Pirozhok& k);

    Pirozhok::PieStage pies_ = Pirozhok::PieStage::Idle;
    Pirozhok::KettleStage kettle_ = Pirozhok::KettleStage::Cold;
    Pirozhok::EnergyStage energy_ = Pirozhok::EnergyStage::Idle;
};

} // namespace scenes::office
