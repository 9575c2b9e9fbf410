#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::menu {

// A page that opens over the menu from a button and closes back to it, also by the back key
// (Escape on desktop) unless another page stands open over it.
class MenuPage : public eng::Behaviour<MenuPage> {
public:
    eng::Ref<eng::GameObject> page;
    eng::Ref<eng::GameObject> over;  // optional: a page that opens on top of this one

    void Update() override;
    void open();
    void close();
};

} // namespace scenes::menu
