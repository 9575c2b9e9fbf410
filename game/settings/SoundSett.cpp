/*
 * Links three volume sliders to mixer buses and stored preferences. Start carries stored values to
 * the mixer and then to the sliders; a slider move goes the other way, through set, to the mixer
 * and then the store.
 */
#include "game/settings/SoundSett.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

namespace {

struct Channel {
    eng::AudioBus bus;
    std::string_view key;
};
constexpr Channel kMusic{eng::AudioBus::Music, pref::kMusicVolume};
constexpr Channel kEffects{eng::AudioBus::Effects, pref::kEffectsVolume};
constexpr Channel kVoice{eng::AudioBus::Voice, pref::kVoiceVolume};

void set(eng::World& world, const Channel& c, float v) {
    world.audio().setBusVolume(c.bus, v);
    // Saves what the mixer reports after the change, so store and mixer agree even if it adjusted
    // the value.
    world.prefs().setFloat(c.key, world.audio().busVolume(c.bus));
}

} // namespace

void SoundSett::Start() {
    const std::pair<Channel, eng::Ref<eng::Slider>*> all[] = {
        {kMusic, &musicSlider}, {kEffects, &effectsSlider}, {kVoice, &voiceSlider}};
    for (const auto& [channel, slider] : all) {
        world().audio().setBusVolume(channel.bus, world().prefs().getFloat(channel.key, pref::kVolumeDefault));
        // Setting the slider silently keeps its change handler from writing the preference again
        // during loading.
        if (eng::Slider* s = *slider) s->setValueWithoutNotify(world().audio().busVolume(channel.bus));
    }
}

void SoundSett::musicVolume(float v) { set(world(), kMusic, v); }
void SoundSett::effectsVolume(float v) { set(world(), kEffects, v); }
void SoundSett::voiceVolume(float v) { set(world(), kVoice, v); }
