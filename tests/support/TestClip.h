#pragma once
// A short silent clip that tests tell apart by its name.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace testing_support {

inline std::shared_ptr<const eng::AudioClip> clip(const std::string& name) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->samples.assign(4410, 0.0f);
    return c;
}

} // namespace testing_support
