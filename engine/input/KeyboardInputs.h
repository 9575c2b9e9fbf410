#pragma once
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/input/PlayerInputs.h"

namespace eng {

// Desktop keys into the input record: WASD or arrows move, Space jumps, Shift runs. It
// writes `move` only while a walking key is held or has just been let go, so the on-screen
// stick keeps the record otherwise; Shift also raises the same presses as the run button.
class KeyboardInputs : public Behaviour<KeyboardInputs> {
public:
    Ref<PlayerInputs> inputs;
    EventList sprintPressed;
    EventList sprintReleased;

    void Update() override;
    void OnDisable() override;

private:
    bool walking_ = false;
    bool jumpHeld_ = false;
    bool sprintHeld_ = false;
};

} // namespace eng
