#pragma once

namespace eng {

struct WindowFit {
    int width = 0;
    int height = 0;
};

// The window a game opens in when the player names no size: 16:9, the largest that stays
// within 80% of the desktop's width and height, so it opens whole on any display. A desktop
// we cannot measure gets 1280x720.
WindowFit fitWindow(int desktopWidth, int desktopHeight);

} // namespace eng
