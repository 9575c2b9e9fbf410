/*
 * Dresses objPelko in the skin stored under kSkinG, at start and on request.
 */
#include "game/economy/SkinsChekG.h"

#include "game/PrefKeys.h"
#include "game/economy/SkinWear.h"

void SkinsChekG::Start() { SkinUpdate(); }

void SkinsChekG::SkinUpdate() { economy::wearStoredSkin(*this, pref::kSkinG, skins, objPelko.get()); }
