/*
 * Deactivates the object in souns when SoundStop is called.
 */
#include "game/office/sound_Stop.h"

void sound_Stop::SoundStop() {
    if (eng::GameObject* s = need(souns, "souns")) s->SetActive(false);
}
