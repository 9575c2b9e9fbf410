/*
 * Looks up a key by its spelled name, ignoring case, in a small fixed table.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace eng {

std::optional<Key> keyNamed(std::string_view name) {
    static const std::array<std::pair<std::string_view, Key>, 10> kNames{{{"w", Key::W},
                                                                          {"a", Key::A},
                                                                          {"s", Key::S},
                                                                          {"d", Key::D},
                                                                          {"up", Key::Up},
                                                                          {"down", Key::Down},
                                                                          {"left", Key::Left},
                                                                          {"right", Key::Right},
                                                                          {"shift", Key::Shift},
                                                                          {"space", Key::Space}}};
    std::string lower(name);
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The whole name must match: "Shift" becomes "shift" and gives Key::Shift, while "shi" or a
    // name outside the table gives nullopt, which the caller has to check.
    for (const auto& [n, k] : kNames)
        if (n == lower) return k;
    return std::nullopt;
}

} // namespace eng
