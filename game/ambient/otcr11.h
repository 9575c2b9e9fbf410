#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A zone that shows an object while the player's body is inside it.
class otcr11 : public eng::Behaviour<otcr11> {
public:
    eng::Ref<eng::GameObject> obj;

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    void show(eng::Collider* other, bool on);
};
