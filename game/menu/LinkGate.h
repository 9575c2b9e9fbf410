#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Switches off a button whose link has no address this build may open.
class LinkGate : public eng::Behaviour<LinkGate> {
public:
    eng::Ref<eng::Button> button;
    std::size_t link = 0;  // which of the build's links the button opens

    void Start() override;
};
