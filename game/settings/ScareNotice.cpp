/*
 * Shows a notice once per preference store, then hides it after a delay or on dismissal.
 */
#include "game/settings/ScareNotice.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

void ScareNotice::Start() {
    if (world().prefs().getInt(pref::kScareNotice, pref::kScareNoticeDefault) != 0) return;
    // Stored before the notice appears, so closing the game early does not bring it back.
    world().prefs().setInt(pref::kScareNotice, 1);
    StartCoroutine(Showing());
}

void ScareNotice::dismiss() {
    // Ends the pending wait in Showing.
    StopAllCoroutines();
    if (eng::GameObject* o = need(notice, "notice")) o->SetActive(false);
}

eng::Routine ScareNotice::Showing() {
    if (eng::GameObject* o = need(notice, "notice")) o->SetActive(true);
    co_await eng::Wait(seconds);
    if (eng::GameObject* o = need(notice, "notice")) o->SetActive(false);
}
