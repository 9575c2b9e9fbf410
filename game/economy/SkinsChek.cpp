/*
 * Dresses objPelko in the skin stored under kSkin, at start and on request.
 */
#include "game/economy/SkinsChek.h"

#include "game/PrefKeys.h"
#include "game/economy/SkinWear.h"

void SkinsChek::Start() { SkinUpdate(); }

void SkinsChek::SkinUpdate() { economy::wearStoredSkin(*this, pref::kSkin, skins, objPelko.get()); }
