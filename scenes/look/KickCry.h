#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class randomVoiceLizard;

namespace scenes::look {

// The Vorlan cries out the moment the second defender's kick sends him from the doors.
class KickCry : public eng::Behaviour<KickCry> {
public:
    eng::Ref<randomVoiceLizard> voice;

    void Update() override;

private:
    bool hidden_ = false;
};

} // namespace scenes::look
