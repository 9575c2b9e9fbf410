#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The review prompt: it takes the menu's place while the player has been counted exactly once.
class otzyv : public eng::Behaviour<otzyv> {
public:
    eng::Ref<eng::GameObject> menu;
    eng::Ref<eng::GameObject> otzyv1;
    int x = 0;  // the counter as last read or written

    void Start() override;

    // UI actions
    void indadd();
    void otzUrl();
    // Both of the prompt's answers end with this, so it can never keep the menu away.
    void closePrompt();
};
