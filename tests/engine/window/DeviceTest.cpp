/*
 * Drives a real SDL window device through what the system can do to it: sending it to the
 * background, taking focus or the graphics context, resizing it, or giving it no display. Most
 * tests push made-up SDL events into the queue, let pollEvents() or frame() hand them on, and then
 * look at the effect on the world, the renderer, the mixer or the preference store. Polling alone
 * shows what the event handling does by itself, while stepping the world shows what the game gets
 * to see. The last tests need no window from the fixture: they open a device without a display or
 * call the platform directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "tests/engine/window/WindowFixture.h"
#include "tests/support/CaseName.h"

using namespace eng;

namespace {

using testing_support::PrintTo;

class WindowDevice : public testsupport::WindowTest {
protected:
    // SDL copies the event into its queue, so the local may go at once. Nothing reacts until the
    // device next polls.
    void push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
    // The event carries the device's own window ID, which ties it to that window.
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(device->window());
        SDL_PushEvent(&e);
    }
    // The process ID keeps test runs going on side by side out of each other's folder. Within one
    // run each call gives the same path, and an existing folder is no error.
    std::filesystem::path storeFile() {
        auto dir = std::filesystem::temp_directory_path() / ("nightoffice-device-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir / "prefs.db";
    }
};

// One way of leaving the app and coming back. As with `away`, a zero in `back` means the window
// event beside it is sent instead.
struct Leaving {
    const char* name;
    Uint32 away;  // an app event, or 0 for a window event
    Uint8 awayWindow;
    Uint32 back;
    Uint8 backWindow;
};

class WindowLeavingTheApp : public WindowDevice, public ::testing::WithParamInterface<Leaving> {};

TEST_P(WindowLeavingTheApp, WritesTheStoreHoldsStillAndRestoresTheGameAsItWas) {
    const Leaving& l = GetParam();
    auto file = storeFile();
    // A file left by an earlier process with the same ID could already hold a value, and the check
    // below would then prove nothing.
    std::filesystem::remove(file);
    world->setService<eng::PrefStore>(PrefStore::open(file));
    GameObject* cam = world->create("cam");
    cam->AddComponent<Camera>();
    ASSERT_TRUE(frame());

    // A paused game: scale 0, sound paused. It must come back exactly so.
    Time::setTimeScale(0.0f);
    world->audio().pause = true;
    world->audio().volume = 0.3f;
    world->prefs().setInt("save", 4);  // not yet committed: no frame has ended since

    if (l.away) push(l.away); else windowEvent(l.awayWindow);
    // Only events are polled here and no frame is stepped, so the store has to be written by the
    // handling of the event itself.
    ASSERT_TRUE(device->pollEvents(*world));
    EXPECT_TRUE(device->suspended());
    {
        // A second store on the same file sees just what was committed; without that it would
        // return the default 0. The block closes it again before the test goes on.
        auto other = PrefStore::open(file);
        EXPECT_EQ(other->getInt("save", 0), 4) << "the store was written out on leaving";
    }
    // The count is kept so that present() can be shown to add nothing while suspended and exactly
    // one frame after the return.
    auto drawn = device->renderer().framesDrawn();
    device->present(*world);
    EXPECT_EQ(device->renderer().framesDrawn(), drawn) << "no drawing in the background";
    std::string error;
    EXPECT_FALSE(device->screenshot(*world, storeFile().parent_path() / "x.png", error));

    if (l.back) push(l.back); else windowEvent(l.backWindow);
    ASSERT_TRUE(device->pollEvents(*world));
    EXPECT_FALSE(device->suspended());
    // Coming back must restore the values from before, not plain running ones: a scale of 1 or
    // unpaused sound here would resume a game the player had paused.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(world->audio().pause);
    EXPECT_FLOAT_EQ(world->audio().volume, 0.3f);
    // The return shows up in the step after it and is gone in the next, so the game can react to
    // it once.
    world->step(1.0 / 60);
    EXPECT_TRUE(world->input().returnedToApp()) << "the game hears that the player is back";
    device->present(*world);
    EXPECT_EQ(device->renderer().framesDrawn(), drawn + 1);
    world->step(1.0 / 60);
    EXPECT_FALSE(world->input().returnedToApp()) << "once";
    // The world holds the store, so it is destroyed before the folder with the store's file is
    // deleted.
    device.reset();
    world.reset();
    std::filesystem::remove_all(file.parent_path());
}

// The first row sends app events and the second, with zeros in their place, sends window events.
// The same test body then covers both.
INSTANTIATE_TEST_SUITE_P(Ways, WindowLeavingTheApp,
                         ::testing::Values(Leaving{"AndroidBackground", SDL_APP_WILLENTERBACKGROUND, 0, SDL_APP_DIDENTERFOREGROUND, 0},
                                           Leaving{"MinimisedWindow", 0, SDL_WINDOWEVENT_MINIMIZED, 0, SDL_WINDOWEVENT_RESTORED}),
                         testing_support::ByName{});

// Desktop: only a focus that was lost first means the player came back to the window.
TEST_F(WindowDevice, FocusRegainedAfterALossCountsAsComingBack) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(frame());
    EXPECT_FALSE(world->input().returnedToApp()) << "the first focus is the start, not a return";
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(frame());
    EXPECT_FALSE(world->input().returnedToApp());
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(world->input().returnedToApp());
    ASSERT_TRUE(frame());
    EXPECT_FALSE(world->input().returnedToApp());
}

TEST_F(WindowDevice, LostContextIsRebuiltOnReturn) {
    GameObject* cam = world->create("cam");
    cam->AddComponent<Camera>()->clearColor = Color::green();
    ASSERT_TRUE(frame());
    push(SDL_APP_WILLENTERBACKGROUND);
    ASSERT_TRUE(device->pollEvents(*world));
    // The context is lost while the app is suspended, so the rebuild has to come from the
    // foreground event polled next.
    device->dropContextForTest();
    push(SDL_APP_DIDENTERFOREGROUND);
    ASSERT_TRUE(device->pollEvents(*world));
    EXPECT_EQ(device->contextRebuilds(), 1);
    world->step(1.0 / 60);
    device->present(*world);
    int w = 0, h = 0;
    auto px = device->capture(*world, w, h);
    ASSERT_FALSE(px.empty());
    // Pixels are four bytes each, so px[1] is the green of the first one. With nothing but the
    // green clear colour in view, a working renderer leaves it near 255.
    EXPECT_GT(px[1], 200) << "the rebuilt renderer draws again";
}

TEST_F(WindowDevice, GameSoundsReachTheMixerAndHoldWhileAway) {
    // The checks below go through this pointer, so the test stops here if no sound device was
    // opened.
    ASSERT_NE(device->audio(), nullptr) << "the dummy sound driver should open";
    GameObject* ears = world->create("ears");
    ears->AddComponent<AudioListener>();
    GameObject* lamp = world->create("lamp");
    auto* src = lamp->AddComponent<AudioSource>();
    src->clip = SoundBank::shared().get("light_buzz");
    // A looping clip cannot run out between frames, so the count of one voice does not depend on
    // the clip's length.
    src->loop = true;
    ASSERT_TRUE(frame());
    src->Play();
    ASSERT_TRUE(frame());
    EXPECT_EQ(device->audio()->mixer().voiceCount(), 1);
    push(SDL_APP_WILLENTERBACKGROUND);
    ASSERT_TRUE(device->pollEvents(*world));
    EXPECT_TRUE(device->audio()->mixer().held());
    push(SDL_APP_DIDENTERFOREGROUND);
    ASSERT_TRUE(device->pollEvents(*world));
    EXPECT_FALSE(device->audio()->mixer().held());
}

TEST_F(WindowDevice, FullScreenTogglesBothWays) {
    device->setFullscreen(true);
    ASSERT_TRUE(frame());
    EXPECT_TRUE(device->fullscreen());
    device->setFullscreen(false);
    ASSERT_TRUE(frame());
    EXPECT_FALSE(device->fullscreen());
}

TEST_F(WindowDevice, ResizingTheWindowChangesTheScreenSize) {
    SDL_SetWindowSize(device->window(), 400, 300);
    // The new size may take a few frames to arrive. The loop stops as soon as the width is 400 and
    // gives up after five, leaving the checks below to decide.
    for (int i = 0; i < 5 && world->screenWidth() != 400; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(world->screenWidth(), 400);
    EXPECT_EQ(world->screenHeight(), 300);
}

TEST_F(WindowDevice, OpensInLandscapeWithTheSdlPlatformAndADataFolder) {
    EXPECT_GT(world->screenWidth(), world->screenHeight());
    EXPECT_NE(dynamic_cast<SdlPlatform*>(&world->platform()), nullptr);
    auto dir = device->userDataDir();
    EXPECT_FALSE(dir.empty());
    EXPECT_NE(dir.string().find("nightoffice"), std::string::npos);
}

TEST(WindowWithoutDisplay, OpenFailsSayingHowToRunHeadless) {
    const char* oldDisplay = std::getenv("DISPLAY");
    const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
    // The values are copied because the pointers from getenv may stop being valid once the
    // environment is changed in the loop.
    std::string keepDisplay = oldDisplay ? oldDisplay : "", keepDriver = oldDriver ? oldDriver : "";
    // SDL's own choice (it falls back to a driver that shows nothing), and X11 asked for.
    for (const char* driver : {static_cast<const char*>(nullptr), "x11"}) {
        SCOPED_TRACE(driver ? driver : "SDL's choice");
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // A null driver means the variable is removed, leaving the choice to SDL.
        if (driver) setenv("SDL_VIDEODRIVER", driver, 1); else unsetenv("SDL_VIDEODRIVER");
        World world;
        std::string error;
        {
            SdlDevice device;
            EXPECT_FALSE(device.open(world, DeviceOptions{}, error));
        }
        EXPECT_NE(error.find("display"), std::string::npos) << error;
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    }
    // The loop leaves DISPLAY unset, so it only needs setting again if it had a value. The driver
    // still says "x11" from the last pass, so it must be removed if it was not set before.
    if (oldDisplay) setenv("DISPLAY", keepDisplay.c_str(), 1);
    if (oldDriver) setenv("SDL_VIDEODRIVER", keepDriver.c_str(), 1); else unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowSdlPlatform, LanguageCodesBecomeLanguageNames) {
    struct Case {
        const char* code;
        const char* name;
    } cases[] = {{"ru", "Russian"}, {"RU", "Russian"}, {"ru_RU", "Russian"}, {"en", "English"},
                 {"en-GB", "English"}, {"uk", "Ukrainian"}, {"xx", "Unknown"}, {"", "Unknown"}};
    // Case and anything after "_" or "-" make no difference: "RU" and "ru_RU" both give Russian. A
    // code that is not known gives "Unknown" rather than failing.
    for (const Case& c : cases) EXPECT_EQ(SdlPlatform::languageName(c.code), c.name) << c.code;
}

TEST(WindowSdlPlatform, OnlyWebAddressesReachTheBrowser) {
    Log::setEcho(false);
    Log::clear();
    SdlPlatform p;
    std::vector<std::string> opened;
    int result = 0;
    // The opener stands in for the browser and records what reaches it. It captures `result` by
    // reference, so changing that later makes the same opener fail.
    p.setOpener([&](const char* url) {
        opened.push_back(url);
        return result;
    });
    EXPECT_TRUE(p.openURL("https://example.org/store"));
    EXPECT_TRUE(p.openURL("http://example.org"));
    EXPECT_FALSE(p.openURL("file:///etc/passwd"));
    EXPECT_FALSE(p.openURL("javascript:alert(1)"));
    EXPECT_TRUE(Log::contains("Refused to open 'file:///etc/passwd'"));
    // The list holds just the two web addresses, in order, so the refused ones were stopped before
    // the opener was called.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/store", "http://example.org"}));
    // A nonzero result from the opener counts as failure: openURL() returns false and logs a
    // different message from the one for a refusal.
    result = -1;
    EXPECT_FALSE(p.openURL("https://example.org/broken"));
    EXPECT_TRUE(Log::contains("Could not open 'https://example.org/broken'"));
}

} // namespace
