#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// The first-person input record: what the on-screen controls and the desktop keys ask of the
// body this frame. Whoever writes a field owns it until it writes it again.
class PlayerInputs : public Behaviour<PlayerInputs> {
public:
    Vec2 move;   // x strafe, y forward; length up to 1
    Vec2 look;   // pixels of finger travel
    bool jump = false;
    bool sprint = false;
    bool analogMovement = false;  // the length of `move` scales the speed
};

// The platform's player-input component: chooses control schemes by the device last used,
// unless told never to switch on its own.
class PlayerInput : public Behaviour<PlayerInput> {
public:
    bool neverAutoSwitchControlSchemes = false;
};

} // namespace eng
