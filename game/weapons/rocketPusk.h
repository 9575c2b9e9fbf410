#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A rocket launcher fired by the scene (an animation sets `shoot`).
class rocketPusk : public eng::Behaviour<rocketPusk> {
    eng::Ref<eng::GameObject> rocket;  // the rocket template
    eng::Ref<eng::GameObject> point;   // where rockets leave
    float speed = 0.0f;                // the push given to each rocket

public:
    bool shoot = false;  // a one-shot fire request

    // The scene's settings this launcher keeps to itself.
    void configure(eng::GameObject* rocketTemplate, eng::GameObject* muzzle, float push);

    void Update() override;
    void shooting();
};
