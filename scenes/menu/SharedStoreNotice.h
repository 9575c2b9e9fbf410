#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"

namespace scenes::menu {

// Shows its object only while another copy of the game has the same saves open, so a player
// who started the game twice by mistake knows why progress may seem to jump.
class SharedStoreNotice : public eng::Behaviour<SharedStoreNotice> {
public:
    void Start() override {
        if (!world().prefs().sharedWithAnotherCopy()) gameObject()->SetActive(false);
    }
};

} // namespace scenes::menu
