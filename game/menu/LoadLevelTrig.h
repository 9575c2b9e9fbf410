#pragma once
#include "engine/core/Component.h"

// A zone that loads a scene when the player's body walks into it.
class LoadLevelTrig : public eng::Behaviour<LoadLevelTrig> {
public:
    int sceneIndex = 0;

    void OnTriggerEnter(eng::Collider* other) override;

    // Also usable as a UI action.
    void loadScene();

    // Whether an object entering the zone is the player's body.
    static bool isPlayer(const eng::GameObject* object);
};
