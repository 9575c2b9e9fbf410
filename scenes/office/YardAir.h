#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "scenes/look/Atmosphere.h"

namespace scenes::office {

// Outside the air is the yard's (moonlight, a thin fog over the far fence); back inside it is
// the office's again. The render settings belong to the whole world, so the body that goes
// out changes them as it shows and puts them back as it hides. Objects of `along` (the body's
// screen controls, on a canvas of their own) show and hide with it.
class YardAir : public eng::Behaviour<YardAir> {
public:
    look::Atmosphere air;
    std::vector<eng::Ref<eng::GameObject>> along;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool saved_ = false;
    look::Atmosphere inside_;
};

} // namespace scenes::office
