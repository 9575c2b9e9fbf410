#include "engine/platform/sdl/WindowFit.h"

#include <algorithm>

namespace eng {

namespace {
constexpr WindowFit kUnmeasured{1280, 720};
constexpr int kShare = 80;  // percent of the desktop the window may take
constexpr int kSmallestHeight = 180;
} // namespace

WindowFit fitWindow(int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0) return kUnmeasured;
    const long long roomW = static_cast<long long>(desktopWidth) * kShare / 100;
    const long long roomH = static_cast<long long>(desktopHeight) * kShare / 100;
    // Whole steps of 16x9 keep the shape exact.
    const long long steps = std::max(1LL, std::min(roomW / 16, roomH / 9));
    const long long h = std::max<long long>(kSmallestHeight, steps * 9);
    return {static_cast<int>(h * 16 / 9), static_cast<int>(h)};
}

} // namespace eng
