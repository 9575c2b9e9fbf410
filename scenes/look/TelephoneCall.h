#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace scenes::look {

// Follows the telephone's speaker: while it rings the lamp blinks and lights the desk and the
// handset rattles in its cradle, and the
// night's words stand on screen while the voice speaks (unless the player turned them off). Whatever stops the sound (the
// night ending, a death) takes the words away with it.
class TelephoneCall : public eng::Behaviour<TelephoneCall> {
public:
    eng::Ref<eng::AudioSource> source;
    eng::Ref<eng::GameObject> subtitle;
    eng::Ref<eng::Text> line;
    eng::Ref<eng::MeshRenderer> lamp;
    eng::Ref<eng::GameObject> glow;     // the lamp's light, on with each blink
    eng::Ref<eng::GameObject> handset;  // rattles while it rings, resting where it was built
    // The calls of nights 1, 2, ... and the key of the words of each, in the same order.
    std::vector<std::shared_ptr<const eng::AudioClip>> calls;
    std::vector<std::string> lines;
    // True while the call is still ringing, before the voice.
    bool ringing() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    // Tapping the handset hangs up on the call.
    void hangUp();

private:
    void rattle(bool on, float t);
    eng::Vec3 rest_{};
    bool rattling_ = false;
};

} // namespace scenes::look
