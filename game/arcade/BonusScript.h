#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/arcade/HpBar.h"

// A pick-up: the player walking into it takes its effects, and it is gone.
class BonusScript : public eng::Behaviour<BonusScript> {
public:
    eng::Ref<HpBar> hpScript;  // found in the scene when the pick-up starts
    bool health = false;
    bool scor = false;    // rate of fire
    bool bigpir = false;  // big pies
    bool shit = false;    // shield

    void Start() override;
    void OnTriggerEnter(eng::Collider* other) override;
};
