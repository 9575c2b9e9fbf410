#pragma once
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "game/weapons/ShootScriptMod.h"

// The fire button's bridge to the arcade weapon: the button's pressed and released events land here.
class ShootinMobile2 : public eng::Manager<ShootinMobile2> {
public:
    eng::Ref<ShootScriptMod> sht;

    void onPointerDownRaceButton();
    void onPointerUpRaceButton();
};
