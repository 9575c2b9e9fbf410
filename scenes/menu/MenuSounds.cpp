/*
 * Adds a looping hum on the music bus and one click speaker shared by the buttons. The buttons are
 * collected once, so one created after this call stays silent.
 */
#include "scenes/menu/MenuSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "scenes/kit/Sounds.h"

namespace scenes::menu {
namespace {

constexpr const char* kMenuHum = "ambience_hall";
constexpr const char* kClickSound = "monitor_switch";
constexpr float kHumVolume = 0.35f;

// Walks up the parents, starting with the object itself, so `quiet` counts as inside. With a null
// ancestor nothing matches and no button is left out.
bool inside(const eng::GameObject* o, const eng::GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

void addMenuSounds(eng::World& world, eng::GameObject* canvas, const eng::GameObject* quiet) {
    eng::GameObject* sounds = world.create("menuSounds", canvas);
    auto* hum = sounds->AddComponent<eng::AudioSource>();
    hum->clip = kit::sound(kMenuHum);
    hum->loop = true;
    hum->playOnAwake = true;
    hum->volume = kHumVolume;
    hum->bus = eng::AudioBus::Music;
    eng::AudioSource* click = kit::speaker(world, sounds, "click", kClickSound);
    // The search covers the whole world, and `quiet` is the only filter.
    for (eng::Button* b : world.findObjectsOfType<eng::Button>(true))
        if (!inside(b->gameObject(), quiet)) b->onClick.add(click, &eng::AudioSource::Play);
}

} // namespace scenes::menu
