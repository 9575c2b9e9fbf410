#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Switches off, as the scene starts, every button whose link has no address this build may
// open. It sits on an object that is always shown, so buttons on hidden pages are seen to too.
class LinkGate : public eng::Behaviour<LinkGate> {
public:
    struct Gated {
        eng::Ref<eng::Button> button;
        std::size_t link = 0;  // which of the build's links the button opens
    };
    std::vector<Gated> gated;

    void Start() override;
};
