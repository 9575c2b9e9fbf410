#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LoadManager;

namespace scenes::menu {

// New game wipes the saved night; above the first night it asks before it does.
class NewGameAsk : public eng::Behaviour<NewGameAsk> {
public:
    eng::Ref<LoadManager> menu;
    eng::Ref<eng::GameObject> panel;

    // UI actions
    void askNewGame();
    void confirmNewGame();
    void cancelNewGame();
};

} // namespace scenes::menu
