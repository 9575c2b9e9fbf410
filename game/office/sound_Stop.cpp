#include "game/office/sound_Stop.h"

#include "engine/core/Log.h"

sound_Stop* sound_Stop::instance = nullptr;

void sound_Stop::Awake() { instance = this; }

void sound_Stop::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void sound_Stop::SoundStop() {
    if (eng::GameObject* s = souns) {
        s->SetActive(false);
    } else {
        eng::Log::line("sound_Stop: no souns object to silence");
    }
}
