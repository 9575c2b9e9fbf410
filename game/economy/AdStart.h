#pragma once
// The network's set-up as each initialising component runs it when its scene starts.
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"

namespace eng {
class RewardedVideoListener;
class World;
} // namespace eng

namespace economy {

void initializeAdverts(eng::World& world, std::string_view appKey, bool testingMode, eng::RewardedVideoListener* listener,
                       const std::shared_ptr<eng::LifeToken>& life);

} // namespace economy
