/*
 * Copies the kitchen's bakeCount and switches on that many entries from the front of pirogi, at
 * start and on each PirogUpdate.
 */
#include "game/kitchen/podnosInstance.h"

#include "game/kitchen/Pirozhok.h"

void podnosInstance::Start() {
    if (Pirozhok* kitchen = need(Pirozhok::instance, "Pirozhok")) pirozhkiCount = kitchen->bakeCount;
    showFirst(pirozhkiCount);
}

void podnosInstance::PirogUpdate() {
    Pirozhok* kitchen = need(Pirozhok::instance, "Pirozhok");
    if (!kitchen) return;
    pirozhkiCount = kitchen->bakeCount;
    // showFirst only switches entries on, so a batch that shrank needs everything hidden first.
    for (auto& p : pirogi) {
        if (eng::GameObject* o = p) o->SetActive(false);
    }
    showFirst(pirozhkiCount);
}

void podnosInstance::showFirst(int count) {
    const int shown = count < static_cast<int>(pirogi.size()) ? count : static_cast<int>(pirogi.size());
    need(shown == count || count < 0, "pirogi entry");
    for (int i = 0; i < shown; ++i) {
        if (eng::GameObject* o = pirogi[static_cast<std::size_t>(i)]) o->SetActive(true);
    }
}
