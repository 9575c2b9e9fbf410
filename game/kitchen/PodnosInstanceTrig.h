#pragma once
#include "engine/core/Component.h"

// The tray's trigger: the player's body walking up to it refreshes what the tray shows.
class PodnosInstanceTrig : public eng::Behaviour<PodnosInstanceTrig> {
public:
    void OnTriggerEnter(eng::Collider* other) override;
};
