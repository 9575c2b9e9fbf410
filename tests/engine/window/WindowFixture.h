#pragma once
// Window tests share one private X server; each test opens its own small window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlDevice.h"

namespace testsupport {

// Set up once per test program (see WindowEnvironment.cpp); empty reason when the server runs.
const std::string& xvfbProblem();

class WindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        if (!xvfbProblem().empty()) GTEST_SKIP() << "window tests need Xvfb: " << xvfbProblem();
        eng::Log::setEcho(false);
        eng::Log::clear();
        world = std::make_unique<eng::World>();
        // No waiting between frames in tests.
        world->renderSettings().targetFrameRate = 0;
        world->renderSettings().vSyncCount = 0;
        device = std::make_unique<eng::SdlDevice>();
        eng::DeviceOptions opt;
        opt.width = kWidth;
        opt.height = kHeight;
        std::string error;
        ASSERT_TRUE(device->open(*world, opt, error)) << error;
        // The X server's own first events (the pointer entering the new window) come now,
        // not in the middle of a test.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame());
    }
    void TearDown() override {
        device.reset();
        world.reset();
    }

    // One frame as the app runs it.
    bool frame() {
        if (!device->pollEvents(*world)) return false;
        if (!device->suspended()) {
            world->step(1.0 / 60.0);
            device->present(*world);
        }
        return true;
    }

    std::unique_ptr<eng::World> world;
    std::unique_ptr<eng::SdlDevice> device;
};

} // namespace testsupport
