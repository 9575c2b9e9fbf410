#pragma once
#include "engine/core/Component.h"

namespace eng {

// The enabled listener decides where the game is heard from. Enabled listeners register
// with the audio system, so nothing searches the scene for them.
class AudioListener : public Behaviour<AudioListener> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace eng
