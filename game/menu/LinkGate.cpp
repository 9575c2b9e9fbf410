#include "game/menu/LinkGate.h"

#include "game/menu/Links.h"

void LinkGate::Start() {
    eng::Button* b = need(button, "button");
    if (b && !links::usable(static_cast<links::Link>(link))) b->interactable = false;
}
