// The world's services: made on first use, replaced whole, in the frame in a steady order,
// and still there while the last objects go.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"

using namespace eng;

namespace {

// Writes its name into the test's log each frame, so the log shows which parts ran and in what
// order. The log is held by reference and must outlive the world; gone is optional and is set when
// the part is destroyed.
struct FramePart : Subsystem {
    FramePart(std::vector<std::string>& log, std::string name, bool* gone = nullptr)
        : log(log), name(std::move(name)), gone(gone) {}
    ~FramePart() override {
        if (gone) *gone = true;
    }
    void lateFrame(World&) override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
    bool* gone;
};
// Services are told apart by type, so two parts in the same frame need two types even though they
// behave alike.
struct Lights : FramePart {
    using FramePart::FramePart;
};
struct Sound : FramePart {
    using FramePart::FramePart;
};

struct CountingService : Subsystem {
    int frames = 0;
    void lateFrame(World&) override { ++frames; }
};

struct PhonePlatform : Platform {
    std::string systemLanguage() const override { return "Russian"; }
};

// Uses a service at the last possible moment, while its own object is being destroyed.
struct WritesOnDestroy : Behaviour<WritesOnDestroy> {
    void OnDestroy() override { world().prefs().setInt("left", 1); }
};

TEST(Services, AreMadeOnFirstUseAndNotBefore) {
    World world;
    // findService only looks and never creates, whereas service creates on the first call and
    // returns the same object afterwards.
    EXPECT_EQ(world.findService<CountingService>(), nullptr);
    CountingService& made = world.service<CountingService>();
    EXPECT_EQ(world.findService<CountingService>(), &made);
    EXPECT_EQ(&world.service<CountingService>(), &made);
    world.step(0.02);
    EXPECT_EQ(made.frames, 1) << "a service that is a subsystem takes part in the frame";
}

TEST(Services, AReplacementServesEveryCallerAndNullKeepsTheOld) {
    World world;
    world.setService<Platform>(std::make_unique<PhonePlatform>());
    EXPECT_EQ(world.platform().systemLanguage(), "Russian");
    // Setting null leaves the current platform in place, so callers that take a reference still
    // find one.
    world.setService<Platform>(nullptr);
    EXPECT_EQ(world.platform().systemLanguage(), "Russian");

    // The key goes into the first store only. Its absence afterwards shows that the new store
    // neither copied the old values nor falls back to them.
    world.prefs().setInt("night", 3);
    world.setService<PrefStore>(PrefStore::memory());
    EXPECT_FALSE(world.prefs().hasKey("night")) << "the old store must be gone, not shadowed";
}

TEST(Services, AReplacedSubsystemKeepsItsPlaceInTheFrame) {
    Log::setEcho(false);
    // The log and the flag are declared before the world, so they are destroyed after it and the
    // parts can still write to them.
    std::vector<std::string> log;
    bool firstGone = false;
    World world;
    world.setService<Lights>(std::make_unique<Lights>(log, "lights", &firstGone));
    world.setService<Sound>(std::make_unique<Sound>(log, "sound"));
    world.setService<Lights>(std::make_unique<Lights>(log, "new lights"));
    // The old part must be gone as soon as it is replaced, before any frame runs.
    EXPECT_TRUE(firstGone);
    world.step(0.02);
    // The new part runs first although it was set last: it took over the slot of the one it
    // replaced.
    EXPECT_EQ(log, (std::vector<std::string>{"new lights", "sound"}));
}

TEST(Services, OutliveTheObjectsOfTheWorld) {
    // The process id keeps test runs going on at the same time from sharing a file, and the
    // removal below clears one left by an earlier run.
    const auto file = std::filesystem::temp_directory_path() / ("services-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        World world;
        world.setService<PrefStore>(PrefStore::open(file));
        world.create("desk")->AddComponent<WritesOnDestroy>();
    }
    // The component's last write reached the store: it was still open when the desk went.
    EXPECT_EQ(PrefStore::open(file)->getInt("left", 0), 1);
    // The store can leave side files next to the main one, so each name is removed; removing a
    // file that does not exist is no error.
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
}

} // namespace
