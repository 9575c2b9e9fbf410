/*
 * Checks the size fitWindow picks for a new window from the desktop's width and height: a table of
 * desktops with exact expected sizes, then desktops with a side of zero or below, which get
 * 1280x720.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/WindowFit.h"

using eng::fitWindow;

TEST(WindowFit, OpensWhole16By9WithinFourFifthsOfTheDesktop) {
    struct Case {
        int desktopW, desktopH, width, height;
    } cases[] = {
        {800, 600, 640, 360},      // the old 1280x720 would have hung off this one
        {1366, 768, 1088, 612},
        {1920, 1080, 1536, 864},
        {3840, 2160, 3072, 1728},
        {1080, 1920, 864, 486},    // portrait: the landscape window fits the narrow side
        {2560, 1080, 1536, 864},   // ultra-wide: the height decides
    };
    for (const Case& c : cases) {
        const eng::WindowFit fit = fitWindow(c.desktopW, c.desktopH);
        EXPECT_EQ(fit.width, c.width) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(fit.height, c.height) << c.desktopW << "x" << c.desktopH;
        // Cross-multiplied to stay in whole numbers, so one pixel off 16:9 fails. For 1366x768,
        // four fifths of the width is 1092.8; 68 steps of 16 fit, giving 1088x612.
        EXPECT_EQ(fit.width * 9, fit.height * 16);
        EXPECT_LE(fit.width * 5, c.desktopW * 4);
        EXPECT_LE(fit.height * 5, c.desktopH * 4);
    }
}

TEST(WindowFit, ADesktopThatCannotBeMeasuredGetsTheUsualWindow) {
    for (auto [w, h] : {std::pair{0, 0}, std::pair{-5, 900}, std::pair{1600, 0}}) {
        const eng::WindowFit fit = fitWindow(w, h);
        EXPECT_EQ(fit.width, 1280);
        EXPECT_EQ(fit.height, 720);
    }
}
