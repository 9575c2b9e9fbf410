// What the window's frame loop holds itself to: the display's own wait when the driver took
// the swap interval, the target frame rate otherwise, and nothing when both are off.
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlDevice.h"

using namespace eng;

namespace {

TEST(WindowFrameCap, FollowsTheSwapIntervalTheDriverTook) {
    struct Case {
        int vSyncCount;
        int targetFrameRate;
        bool swapWaits;
        int cap;
    } cases[] = {
        {1, 60, true, 0},    // the display paces the loop
        {1, 60, false, 60},  // a virtual display: the target frame rate does
        {1, 30, false, 30},
        {1, 0, false, 60},   // no target: the rate of the sync that was asked for
        {2, 0, false, 30},
        {0, 30, false, 30},  // no sync asked for: the target as always
        {0, 30, true, 30},
        {0, 0, false, 0},    // benchmarks: unpaced
        {0, -5, false, 0},
    };
    for (const Case& c : cases) {
        RenderSettings rs;
        rs.vSyncCount = c.vSyncCount;
        rs.targetFrameRate = c.targetFrameRate;
        EXPECT_EQ(SdlDevice::frameCap(rs, c.swapWaits), c.cap)
            << "vsync " << c.vSyncCount << ", target " << c.targetFrameRate << ", waits " << c.swapWaits;
    }
}

} // namespace
