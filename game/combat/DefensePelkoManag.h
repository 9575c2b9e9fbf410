#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

class CCTV;

// The attacks on the building during a night: the warning, the step out into the yard in
// first person, the kill count and the way back to the office.
class DefensePelkoManag : public eng::Manager<DefensePelkoManag> {
public:
    eng::Ref<eng::GameObject> playerController;
    eng::Ref<eng::GameObject> GameCanvas;  // the camera monitor's canvas
    eng::Ref<eng::GameObject> roomCamera;
    eng::Ref<eng::GameObject> roomCanvas;
    std::vector<eng::Ref<eng::CanvasGroup>> noCanvasUi;  // office UI faded out while outside
    eng::Ref<eng::GameObject> buttonStart;
    eng::Ref<eng::GameObject> buttonExit;
    eng::Vec2 napad_time{90.0f, 180.0f};  // attack: seconds between attacks (shortest, longest)
    float timerWaiting = 15.0f;           // seconds to answer a warning
    eng::Ref<eng::GameObject> predupr;    // the warning
    bool startingShoot = false;           // the current warning was answered
    bool scream2 = false;                 // out in the yard: deaths use the street screamers
    std::int32_t targetKills = 7;
    std::int32_t kills = 0;
    eng::Ref<eng::GameObject> spawner;  // template carrying a PelkoKTSpawn2
    eng::Ref<eng::GameObject> spawnerPoint;
    std::vector<eng::Ref<eng::GameObject>> startPosition;

private:
    std::int32_t day = 0;

public:
    // The night number read when the scene started.
    std::int32_t night() const { return day; }

    void startShoot();
    void exitShoot();
    void killplus();

    void Start() override;

private:
    eng::Routine napadenie();
    eng::Routine waiting();

    // The night is over one way or the other: no warning or start any more.
    bool nightOver() const;
    // The monitor is rising, lowering or switching rooms; a start now would fight it.
    bool monitorBusy() const;
    void applyNightTable(int night);
    void placePlayer();
    void showOfficeView(CCTV* cctv, bool on);
    void fadeOfficeUi(bool out);

    eng::RoutineId waiting_ = 0;
};
