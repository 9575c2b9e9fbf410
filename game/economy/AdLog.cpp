#include "game/economy/AdLog.h"

#include <charconv>

namespace economy::adlog {

std::string reward(double amount, const std::string& name) {
    char digits[32];
    // Shortest form that reads back as the same number: 1, 0.5, 1e+20.
    auto end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
    return "Reward: " + std::string(digits, end) + " " + name;
}

} // namespace economy::adlog
