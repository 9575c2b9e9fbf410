/*
 * At scene start, turns off the buttons whose links fail links::usable; it never turns one on.
 */
#include "game/menu/LinkGate.h"

#include <string>

#include "game/menu/Links.h"

void LinkGate::Start() {
    for (std::size_t i = 0; i < gated.size(); ++i) {
        eng::Button* b = need(gated[i].button, "gated " + std::to_string(i));
        if (b && !links::usable(static_cast<links::Link>(gated[i].link))) b->interactable = false;
    }
}
