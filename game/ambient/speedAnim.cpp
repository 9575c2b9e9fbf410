/*
 * Reads the saved night once at the start and from night 4 sets the animator's speed to 1.7;
 * earlier nights leave it as it was.
 */
#include "game/ambient/speedAnim.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

void speedAnim::Start() {
    day = world().prefs().getInt(pref::kSave, pref::kSaveDefault);
    if (day < kFastFromNight) return;
    if (eng::Animator* a = need(anim2, "anim2")) a->speed = kFastSpeed;
}
