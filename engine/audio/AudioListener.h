#pragma once
#include "engine/core/Component.h"

namespace eng {

// The enabled listener decides where the game is heard from.
class AudioListener : public Behaviour<AudioListener> {};

} // namespace eng
