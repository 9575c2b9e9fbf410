#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Silences the office at the end of a night by hiding the object that carries its sounds.
class sound_Stop : public eng::Behaviour<sound_Stop> {
public:
    static sound_Stop* instance;

    eng::Ref<eng::GameObject> souns;

    void SoundStop();

    void Awake() override;
    void OnDestroy() override;
};
