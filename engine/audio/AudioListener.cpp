/*
 * Registers a listener with its world's audio system while it is enabled; destruction also
 * unregisters it, and a second removal does nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace eng {

void AudioListener::OnEnable() { world().audio().addListener(this); }
void AudioListener::OnDisable() { world().audio().removeListener(this); }
void AudioListener::OnDestroy() { world().audio().removeListener(this); }

} // namespace eng
