/*
 * Creates the "souns" root that other builders hang their sources on, hands it to the night's
 * silencer, and puts the refusal sound and the looping room hum under it.
 */
#include "scenes/office/OfficeSounds.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/office/CCTV.h"
#include "game/office/EnergyGG.h"
#include "game/office/sound_Stop.h"
#include "scenes/kit/Sounds.h"
#include "scenes/office/NightManagers.h"
#include "scenes/office/OfficeLayout.h"

namespace scenes::office {
namespace {

constexpr const char* kHumSound = "ambience_office";
// Low enough that his breathing at a door stands well clear of it.
constexpr float kHumVolume = 0.18f;

} // namespace

eng::GameObject* buildOfficeSounds(eng::World& world, const NightManagers& night) {
    eng::GameObject* souns = world.create("souns");
    night.silencer->souns = souns;
    night.energy->aud_error = kit::speaker(world, souns, "aud_error", kRefusalSound);
    eng::AudioSource* hum = kit::speaker(world, souns, "hum", kHumSound);
    hum->loop = true;
    hum->playOnAwake = true;
    hum->volume = kHumVolume;
    // On the music bus the hum follows that bus's level as well as its own volume, and stays apart
    // from the refusal, whose bus is left as the speaker made it.
    hum->bus = eng::AudioBus::Music;
    return souns;
}

} // namespace scenes::office
