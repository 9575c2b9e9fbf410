#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The one-time popup for another of the maker's games, shown until the player closes it.
class Qrv4Chek : public eng::Behaviour<Qrv4Chek> {
public:
    int chek = 0;  // the stored flag
    eng::Ref<eng::GameObject> qrv4UI;

    void Start() override;

    // UI action: never again, and away with it now.
    void close();
};
