#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::menu {

// A page that opens over the menu from a button and closes back to it.
class MenuPage : public eng::Behaviour<MenuPage> {
public:
    eng::Ref<eng::GameObject> page;

    void open();
    void close();
};

} // namespace scenes::menu
