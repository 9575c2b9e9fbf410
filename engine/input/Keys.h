#pragma once
#include <optional>
#include <string_view>

namespace eng {

// The keys a desktop player walks with; the window backend and the script runner report them.
enum class Key { W, A, S, D, Up, Down, Left, Right, Shift, Space, Count };

// "w", "up", "shift", "space", ... as the script runner spells them.
std::optional<Key> keyNamed(std::string_view name);

} // namespace eng
