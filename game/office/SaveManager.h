#pragma once
#include "engine/core/Component.h"

// Advances the saved story night.
class SaveManager : public eng::Behaviour<SaveManager> {
public:
    static SaveManager* instance;

    int currentLvl = 0;

    void nextLvl();

    void Awake() override;
    void OnDestroy() override;
};
