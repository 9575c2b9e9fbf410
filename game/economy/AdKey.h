#pragma once
// The advertising network's key for this game. It is a setting of the build
// (NIGHTOFFICE_AD_KEY in CMake), read here only; it is never logged or shown.
#include <string_view>

namespace economy {

std::string_view appKey();

} // namespace economy
