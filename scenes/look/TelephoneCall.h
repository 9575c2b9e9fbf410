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

// Follows the telephone's speaker: the handset's lamp blinks while it rings, and the
// night's words stand on screen while the voice speaks (unless the player turned them off). Whatever stops the sound (the
// night ending, a death) takes the words away with it.
class TelephoneCall : public eng::Behaviour<TelephoneCall> {
public:
    eng::Ref<eng::AudioSource> source;
    eng::Ref<eng::GameObject> subtitle;
    eng::Ref<eng::Text> line;
    eng::Ref<eng::MeshRenderer> lamp;
    // The calls of nights 1, 2, ... and the key of the words of each, in the same order.
    std::vector<std::shared_ptr<const eng::AudioClip>> calls;
    std::vector<std::string> lines;

    void Update() override;
    void OnDisable() override;
    // Tapping the handset hangs up on the call.
    void hangUp();
};

} // namespace scenes::look
