#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"

// Silences the office at the end of a night by hiding the object that carries its sounds.
class sound_Stop : public eng::Manager<sound_Stop> {
public:
    eng::Ref<eng::GameObject> souns;

    void SoundStop();
};
