#pragma once
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "game/weapons/Shooting.h"

// The fire button's bridge to the office weapon: the button's pressed and released events land here.
class ShootMobile : public eng::Manager<ShootMobile> {
public:
    eng::Ref<Shooting> sht;

    void onPointerDownRaceButton();
    void onPointerUpRaceButton();
};
