/*
 * Swaps the menu for the prompt when the stored counter is 1.
 */
#include "game/menu/otzyv.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/menu/Links.h"

void otzyv::Start() {
    x = world().prefs().getInt(pref::kOtzy, pref::kOtzyDefault);
    if (x != 1) return;
    if (eng::GameObject* m = need(menu, "menu")) m->SetActive(false);
    if (eng::GameObject* p = need(otzyv1, "otzyv1")) p->SetActive(true);
}

void otzyv::indadd() {
    // closePrompt() leaves the counter alone, so it is this step from 1 to 2 that keeps the prompt
    // away at later starts.
    x += 1;
    world().prefs().setInt(pref::kOtzy, x);
}

void otzyv::otzUrl() { links::open(links::kStorePage); }

void otzyv::closePrompt() {
    if (eng::GameObject* p = need(otzyv1, "otzyv1")) p->SetActive(false);
    if (eng::GameObject* m = need(menu, "menu")) m->SetActive(true);
}
