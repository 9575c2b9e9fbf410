/*
 * Leaves both the choice and the playing of a clip to the shared ambient helper.
 */
#include "game/ambient/randSoundPlay.h"

void randSoundPlay::audPlay() { ambient::playRandomClip(*this, aud, clips, "clips"); }
