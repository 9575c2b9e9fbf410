#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class Text;
} // namespace eng

class CCTV;
class RoomControls;

// The night controller: the clock from 12 to 6, the power reserve and the night's outcome.
class EnergyGG : public eng::Manager<EnergyGG> {
public:
    int am = 12;
    int power = 100;
    // Kept by RoomControls as 1 + shut doors + lit lights, so the drain interval stays positive.
    int usage = 1;
    float speed_am = 15.0f;
    float speed_power = 2.0f;
    float timer_am = 0.0f;
    float timer_power = 0.0f;
    bool no_energy = false;
    bool gameWinner = false;
    bool winGame = false;
    int rom = 0;
    eng::Ref<eng::Text> text_am;
    eng::Ref<eng::Text> text_power;
    std::vector<eng::Ref<eng::GameObject>> rom_bottle;
    eng::Ref<eng::GameObject> energyButton;
    std::vector<eng::Ref<eng::GameObject>> Vorls;
    eng::Ref<eng::GameObject> room;
    eng::Ref<eng::GameObject> room_death;
    eng::Ref<eng::GameObject> telephone;
    eng::Ref<eng::GameObject> game;
    eng::Ref<eng::GameObject> totalCanvas;
    eng::Ref<eng::GameObject> win_UI;
    eng::Ref<CCTV> tv_controller;
    eng::Ref<RoomControls> doorScript;
    eng::Ref<eng::AudioSource> aud_error;

    void txtupdate();
    void gameWin();
    void gameOver();
    void noEnergy();
    void trueEnergy();
    void romUpdate();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine LoadMenu();
    eng::Routine gvOver();

    void clockStep(float dt);
    void powerStep(float dt);
};
