/*
 * Looks clips up by name in the shared sound bank and puts them on new audio sources.
 */
#include "scenes/kit/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/World.h"

namespace scenes::kit {

std::shared_ptr<const eng::AudioClip> sound(const std::string& name) { return eng::SoundBank::shared().get(name); }

eng::AudioSource* speaker(eng::World& world, eng::GameObject* parent, const std::string& name, const std::string& clip) {
    eng::GameObject* o = world.create(name, parent);
    auto* source = o->AddComponent<eng::AudioSource>();
    // Only the clip is set; other playback settings keep the component's defaults until the caller
    // changes them.
    source->clip = sound(clip);
    return source;
}

} // namespace scenes::kit
