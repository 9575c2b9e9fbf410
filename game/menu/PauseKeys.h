#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/PauseMenu.h"

// The back key (Escape on desktop) opens and closes the pause; coming back to the app during a
// night opens it, so the player is never dropped straight back into danger.
class PauseKeys : public eng::Behaviour<PauseKeys> {
public:
    eng::Ref<PauseMenu> pause;

    void Update() override;
};
