#pragma once
// The advertising network's key for this game, a setting of the build. Both initialising
// components take it from here; it is never logged or shown.
#include <string_view>

namespace economy {

inline constexpr std::string_view kAppKey = "0650c1fbd7fcc248003f6900e8e625ce522853a8419781aa";

} // namespace economy
