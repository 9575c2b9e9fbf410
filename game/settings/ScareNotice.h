#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// On the very first start, a few seconds' warning of flashing lights and sudden loud sounds.
class ScareNotice : public eng::Behaviour<ScareNotice> {
public:
    eng::Ref<eng::GameObject> notice;
    float seconds = 8.0f;

    void Start() override;

    // UI action: the player has read it (it leads on to the setting).
    void dismiss();

private:
    eng::Routine Showing();
};
