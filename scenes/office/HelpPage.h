#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace scenes::office {

// The first night's help: each tap of "?" opens or closes the page, turning it with a rustle.
class HelpPage : public eng::Behaviour<HelpPage> {
public:
    eng::Ref<eng::GameObject> page;
    eng::Ref<eng::AudioSource> rustle;

    void toggle();
};

} // namespace scenes::office
